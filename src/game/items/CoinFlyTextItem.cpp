/*
 * Shows a gain of coins as text that climbs 100 units from where the node stands, then returns the
 * node to the pool.
 */
#include "game/items/CoinFlyTextItem.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/pool/PoolManager.h"
#include "framework/util/NumberUtils.h"

namespace game {

void CoinFlyTextItem::OnCreate()
{
    text = &GetNode().GetInChildren<Text>();
    canvasGroup = &GetNode().Get<CanvasGroup>();
}

void CoinFlyTextItem::Init(const BigInt& count, float time)
{
    text->SetText("+" + NumberUtils::BigIntegerToShowString(count));
    canvasGroup->SetAlpha(1);
    // With a time of 0.9 the text stays opaque for 0.3 and fades for 0.6, ending together with the
    // climb.
    Tween::Fade(*canvasGroup, 0, 2 * time / 3).Eased(Ease::InExpo).Delayed(time / 3);
    Tween::MoveY(GetNode(), GetNode().LocalPosition().y + 100, time)
        .Eased(Ease::InQuad)
        .OnComplete({this, &CoinFlyTextItem::Recycle});
}

void CoinFlyTextItem::Recycle()
{
    PoolManager::Despawn(GetNode());
}

}
