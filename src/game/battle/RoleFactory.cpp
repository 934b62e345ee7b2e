/*
 * Takes an actor from its pool by its prefab and hangs it below the given parent. A hero is also
 * initialised here from its config row, while a monster is handed over unprepared.
 */
#include "game/battle/RoleFactory.h"

#include "engine/scene/Template.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/ResourceLoader.h"
#include "game/battle/Hero.h"
#include "game/battle/Monster.h"
#include "game/data/GlobalExcelData.h"

namespace game {

Hero& RoleFactory::SpawnHero(int level, Node& parent, bool isNewLevel)
{
    Node& node = *PoolManager::Spawn(*ResourceLoader::LoadHero(level));
    // Keeping the world position means that the parent's own offset does not shift the actor.
    node.SetParent(&parent, Keep::WorldPosition);

    auto& hero = node.Get<Hero>();
    // The level picks both the prefab and the config row, so it must be known to both.
    hero.Init(*GlobalExcelData::GetHeroConfig(level), isNewLevel);
    return hero;
}

Monster& RoleFactory::SpawnMonster(std::string_view name, Node& parent)
{
    Node& node = *PoolManager::Spawn(*ResourceLoader::LoadMonster(name));
    node.SetParent(&parent, Keep::WorldPosition);
    return node.Get<Monster>();
}

}
