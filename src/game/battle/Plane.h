#pragma once

#include "game/Prelude.h"

namespace engine {
class RigPlayer;
}

namespace game {

class AoeBomb;
class Monster;
struct BulletConfigExcelItem;

// Hovers over a monster for the length of one clip, and sets off its blast when the clip says so.
// Below it lie a rig, a particle system and an AoeBomb.
class Plane : public Component {
public:
    static constexpr Vec3 AboveMonster{0, 3, 0};

    void Init(const BulletConfigExcelItem& row, int damage, float critProbability, float attackInterval,
              Monster* target);
    void SetAnimation(int track, std::string_view clip, bool loop, float speed);
    void OnAttackJudge();
    void Recycle();

    void Validate() const override;

protected:
    virtual void RegisterAnimationEvent();

private:
    void OnCreate() override;
    void Update() override;

    Ref<Monster> monster;
    Lifetime monsterOnField; // Ends when it goes back to its pool, from where it may return as another.
    RigPlayer* animationState = nullptr;
    Ref<AoeBomb> aoeBomb;
};

}
