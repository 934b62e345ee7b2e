/*
 * Shows at most one of three hints at a time: the first to come keeps the place, and later
 * requests are turned down, not queued, until it is hidden. The two prop hints share one path,
 * which also asks the open HUD during a battle.
 */
#include "game/battle/TipBubble.h"

#include "engine/assets/Sprite.h"
#include "engine/draw/DrawAhead.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "framework/resources/ResourceLoader.h"
#include "game/flow/GameManager.h"

namespace game {

void TipBubble::ReadFields(Fields& fields)
{
    fields.Need("energyTip", energyTip);
    fields.Need("bombTip", bombTip);
    fields.Need("healTip", healTip);
}

void TipBubble::OnStart()
{
    // Both prop hints must have a sprite under this path, which gets the prop's own picture.
    bombTip->At("Root/Icon").Get<SpriteRenderer>().SetSprite(ResourceLoader::LoadPropSprite(PropType::炸弹));
    healTip->At("Root/Icon").Get<SpriteRenderer>().SetSprite(ResourceLoader::LoadPropSprite(PropType::医疗包));
}

void TipBubble::Foresee() const
{
    DrawAhead::Tree(GetNode());
}

bool TipBubble::isTiping() const
{
    return energyTip->IsActive() || bombTip->IsActive() || healTip->IsActive();
}

void TipBubble::ShowEnergyTip()
{
    // The caller is not told when another hint keeps this one away.
    if (!isTiping())
        energyTip->SetActive(true);
}

bool TipBubble::ShowBombTip()
{
    return ShowPropTip(*bombTip, PropType::炸弹);
}

bool TipBubble::ShowHealTip()
{
    return ShowPropTip(*healTip, PropType::医疗包);
}

bool TipBubble::ShowPropTip(Node& tip, PropType type) const
{
    // This also gives false when the requested hint itself is already showing.
    if (isTiping())
        return false;

    const GameManager& game = GameManager::Instance();
    // In a battle a closed HUD counts as a prop that cannot be used. In other states the HUD is
    // not asked.
    if (game.state == GameState::战斗 && !(game.OpenHud() && game.OpenHud()->CanUseProp(type)))
        return false;

    tip.SetActive(true);
    return true;
}

}
