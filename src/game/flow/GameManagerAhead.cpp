#include "game/flow/GameManager.h"

#include "engine/core/Strings.h"
#include "engine/draw/DrawAhead.h"
#include "engine/tasks/Waits.h"
#include "framework/resources/ResourceLoader.h"
#include "game/battle/EffectFactory.h"
#include "game/battle/MMEnergyBar.h"
#include "game/data/DesignTables.h"
#include "game/data/GameConstant.h"
#include "game/data/GlobalExcelData.h"
#include "game/flow/Timetable.h"
#include "game/save/LocalData.h"

#include <set>

namespace game {
namespace {

void ForeseeHero(int heroLevel)
{
    if (heroLevel < 1 || heroLevel > GameConstant::MaxMergeLevel)
        return;
    if (const Ref<Template> hero = ResourceLoader::LoadHero(heroLevel)) {
        DrawAhead::Template(*hero);
        MMEnergyBar::Foresee(*hero);
    }
    EffectFactory::ForeseeBullet(heroLevel);
}

void ForeseeMonster(std::string_view name)
{
    const MonsterConfigExcelItem* config = GlobalExcelData::GetMonsterConfig(name);
    if (!config)
        return;
    if (const Ref<Template> monster = ResourceLoader::LoadMonster(config->PrefabName))
        DrawAhead::Template(*monster);
    EffectFactory::ForeseeBullet(config->BulletId);
}

}

// Everything that the level can show is named while the player is still at home, so that the renderer has it ready
// before the gate opens: the hero and the one that the next merge makes, every monster of the waves, and the rest.
// All that it needs of the manager is taken before the first frame's wait.
Task<> GameManager::ForeseeLevel() const
{
    if (!DrawAhead::IsListening() || !levelConfig)
        co_return;
    const int hero = LocalData::MergeLevel();
    std::set<std::string, std::less<>> monsters(homeMonsterList.begin(), homeMonsterList.end());
    for (int wave = 1; wave <= WaveColumns::MaxWaves; ++wave)
        for (const std::string& name : Split(WaveColumns::Of(*levelConfig, wave).monsterNames, ';'))
            monsters.insert(name);

    for (const int level : {hero, hero + 1}) {
        ForeseeHero(level);
        co_await NextFrame();
    }
    for (const std::string& name : monsters) {
        ForeseeMonster(name);
        co_await NextFrame();
    }
    EffectFactory::ForeseeBattleItems();
}

}
