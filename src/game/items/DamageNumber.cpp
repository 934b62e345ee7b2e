/*
 * Shows a hit as a number that leaps up to the right, swells, shrinks and fades. Init sets the
 * look anew for each use of the pooled node, then starts its tweens side by side.
 */
#include "game/items/DamageNumber.h"

#include "engine/draw/WorldText.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "framework/pool/PoolManager.h"
#include "framework/util/NumberUtils.h"

namespace game {

void DamageNumber::ReadFields(Fields& fields)
{
    fields.Need("normalMaterial", normalMaterial);
    fields.Need("critMaterial", critMaterial);
}

void DamageNumber::OnCreate()
{
    text = &GetNode().Get<WorldText>();
}

void DamageNumber::Init(int number, bool isCrit)
{
    text->SetFontMaterial(isCrit ? critMaterial : normalMaterial);
    text->SetFontSize(isCrit ? 10 : 7);
    // Brings back the opacity that the fade of an earlier use took away.
    text->SetColor(Color::White);
    text->SetText(NumberUtils::BigIntegerToShowString(number));

    Node& node = GetNode();
    Tween::Move(node, node.LocalPosition() + Vec3(2, 3, 0), 0.5f).Eased(Ease::OutQuart);
    Tween::Sequence(node).Then(Tween::Scale(node, 2, 0.1f)).Wait(0.2f).Then(Tween::Scale(node, 0, 0.2f));
    // Fade, leap and scaling all end at 0.5 seconds, so recycling here cuts none of them short.
    Tween::Fade(*text, 0, 0.2f).Delayed(0.3f).OnComplete({this, &DamageNumber::Recycle});
}

void DamageNumber::Recycle()
{
    PoolManager::Despawn(GetNode());
}

}
