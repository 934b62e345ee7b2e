/*
 * Answers the start of each attack clip with a group of planes. The monsters in range become a
 * list of candidates, from which one is drawn and removed for each plane, so no two planes of a
 * group share a target. From then on each plane acts by itself with the damage and timing that it
 * was given.
 */
#include "game/battle/PlaneHero.h"

#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/ResourceLoader.h"
#include "game/battle/Monster.h"
#include "game/battle/Plane.h"
#include "game/data/GlobalExcelData.h"
#include "game/flow/GameManager.h"

namespace game {
namespace {

// Null once none is left.
Monster* DrawOne(std::vector<Monster*>& candidates)
{
    if (candidates.empty())
        return nullptr;

    const auto drawn = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
    // The pointer is copied before the erase, which makes the iterator invalid.
    Monster* monster = *drawn;
    candidates.erase(drawn);
    return monster;
}

}

std::vector<Monster*> PlaneHero::GetInAttackRangeMonsterList() const
{
    // This is a copy, so the filter below leaves the game's own list whole.
    std::vector<Monster*> monsters = GameManager::Instance().GetMonsterList();
    std::erase_if(monsters, [this](const Monster* one) { return !IsInAttackRange(Vec2(one->GetNode().Position())); });
    return monsters;
}

void PlaneHero::OnAttackAnimationStart()
{
    if (bulletId == 0)
        return;

    std::vector<Monster*> candidates = GetInAttackRangeMonsterList();
    // Outside the 战斗 state a single plane flies. With 3 planes and 2 candidates, the third draw
    // gives null.
    const int planes = GameManager::Instance().state == GameState::战斗 ? bulletNumberV : 1;
    for (int sent = 0; sent < planes; ++sent)
        SendPlane(DrawOne(candidates));
}

// A plane without a monster bombs a random spot of the street.
void PlaneHero::SendPlane(Monster* monster) const
{
    const std::string name = GlobalExcelData::GetHeroConfig(id)->Prefab + "P";
    Node& plane = *PoolManager::Spawn(*ResourceLoader::LoadPrefab("Hero/" + name));
    plane.name = name;
    plane.SetParent(GameManager::Instance().effectRoot.Get());

    if (monster) {
        // The depth of the monster is dropped: one at (5, 1) gets its plane at (5, 4, 0).
        plane.SetLocalPosition(Vec3(Vec2(monster->GetNode().Position()), 0) + Plane::AboveMonster);
    } else {
        // The spot lies between 4 and 10 in x, and between 4 and 8 in y.
        const float x = 4 + 6 * Random::Value();
        plane.SetLocalPosition({x, 4 + 4 * Random::Value(), 0});
    }
    plane.Get<Plane>().Init(*GlobalExcelData::GetBulletConfig(id), damage(), critProbability, attackInterval, monster);
}

}
