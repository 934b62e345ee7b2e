/*
 * Rolls the damage of a hit and maps a hero's prefab to the playback speed of his walk.
 */
#include "game/data/GameUtils.h"

#include "engine/core/Random.h"
#include "game/data/GameConstant.h"
#include "game/data/GlobalExcelData.h"

namespace game {

int GameUtils::GetRealDamage(int damage, float critProbability)
{
    constexpr float Spread = GameConstant::MaxDamageRatio - GameConstant::MinDamageRatio;

    const float critFactor = critProbability > Random::Value() ? GameConstant::CritDamageRatio : 1;
    const float ratio = GameConstant::MaxDamageRatio - Random::Value() * Spread;
    // Rounds up, so a positive damage never falls to 0: 10 at a ratio of 0.96 gives 9.6, hence 10,
    // and as a critical hit 14.4, hence 15.
    return CeilToInt(ratio * static_cast<float>(damage) * critFactor);
}

float GameUtils::GetHeroMoveSpeed(int level)
{
    const std::string& prefab = GlobalExcelData::GetHeroConfig(level)->Prefab;
    if (prefab == "CameraMan_5" || prefab == "CameraMan_20" || prefab == "CameraMan_29")
        return 2;
    if (prefab == "CameraMan_6")
        return 1.5f;
    if (prefab == "CameraMan_9" || prefab == "CameraMan_10")
        return 1;
    return 3;
}

}
