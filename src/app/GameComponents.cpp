/*
 * Makes the game layer's components known to templates: those of the battle, the flow, the items
 * and the merging board. It is one flat list with a line to a type, and RegisterComponents runs it
 * before any scene is loaded by Launch.
 */
#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/AoeBomb.h"
#include "game/battle/BattleLayers.h"
#include "game/battle/BombMonster.h"
#include "game/battle/Bullet.h"
#include "game/battle/GuardBar.h"
#include "game/battle/Hero.h"
#include "game/battle/MMEnergyBar.h"
#include "game/battle/Monster.h"
#include "game/battle/ParticleAutoRecycle.h"
#include "game/battle/Plane.h"
#include "game/battle/PlaneHero.h"
#include "game/battle/PropTip.h"
#include "game/battle/RewardMonster.h"
#include "game/battle/TVHero.h"
#include "game/battle/TipBubble.h"
#include "game/flow/GameManager.h"
#include "game/flow/GuardBarRoot.h"
#include "game/items/AirDrop.h"
#include "game/items/BuyEffect.h"
#include "game/items/CoinFlyTextItem.h"
#include "game/items/DamageNumber.h"
#include "game/items/MergeEffect.h"
#include "game/items/PickUps.h"
#include "game/merge/MergeRoot.h"
#include "game/merge/SlotTouch.h"

namespace app {

using namespace game;

// The list is in alphabetical order, which makes a missing or doubled entry easy to see. Capitals
// sort before small letters, so MMEnergyBar stands before MergeEffect and TVHero before TipBubble.
void RegisterGameComponents()
{
    // ComponentRegistry belongs to the engine and is found here by way of namespace game.
    ComponentRegistry::Add<AoeBomb>();
    // Not every type has a header of its own name. AoeHero, BigAirDrop, SmallAirDrop, GameFlyCoin
    // and GameFlyPackage come in with other headers of the list above.
    ComponentRegistry::Add<AoeHero>();
    ComponentRegistry::Add<BattleLayers>();
    ComponentRegistry::Add<BigAirDrop>();
    ComponentRegistry::Add<BombMonster>();
    ComponentRegistry::Add<Bullet>();
    ComponentRegistry::Add<BuyEffect>();
    ComponentRegistry::Add<CoinFlyTextItem>();
    ComponentRegistry::Add<DamageNumber>();
    ComponentRegistry::Add<GameFlyCoin>();
    ComponentRegistry::Add<GameFlyPackage>();
    ComponentRegistry::Add<GameManager>();
    ComponentRegistry::Add<GuardBar>();
    ComponentRegistry::Add<GuardBarRoot>();
    ComponentRegistry::Add<Hero>();
    ComponentRegistry::Add<MMEnergyBar>();
    ComponentRegistry::Add<MergeEffect>();
    ComponentRegistry::Add<MergeRoot>();
    ComponentRegistry::Add<Monster>();
    ComponentRegistry::Add<ParticleAutoRecycle>();
    ComponentRegistry::Add<Plane>();
    ComponentRegistry::Add<PlaneHero>();
    ComponentRegistry::Add<PropTip>();
    ComponentRegistry::Add<RewardMonster>();
    ComponentRegistry::Add<SlotTouch>();
    ComponentRegistry::Add<SmallAirDrop>();
    ComponentRegistry::Add<TVHero>();
    ComponentRegistry::Add<TipBubble>();
}

}
