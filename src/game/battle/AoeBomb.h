#pragma once

#include "game/battle/Bullet.h"

namespace game {

// A blast: a bullet that stands still, never wears out, and hits every monster that it covers. It rides on a hit
// effect or a plane, and leaves with it. No fields.
class AoeBomb final : public Bullet {
public:
    void Init(BulletType side, const BulletConfigExcelItem& row, Vec2 dir, float pushRange) override;
    void SetColliderEnable(bool on);
    void PlayFeedbacks() const;

    void Validate() const override;

private:
    void Update() override { ++frame; }
    void OnDisable() override;
    void HurtMonster(BoxCollider& collider) override;

    int frame = 0; // Since Init.
};

}
