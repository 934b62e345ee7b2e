/*
 * Turns a press into the shared flag shootButtonTouchDown and shows the locked, raised or held
 * sprite to match. OnCreate must run before the other methods, since it fetches the image that
 * they draw on.
 */
#include "screens/hud/ShootButton.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "game/flow/GameManager.h"

namespace screens {
namespace {

constexpr float EffectStartScale = 0.8f;

}

void ShootButton::ReadFields(Fields& fields)
{
    fields.Need("lockSprite", lockSprite);
    fields.Need("downSprite", downSprite);
    fields.Need("upSprite", upSprite);
    fields.Need("pressEffect", pressEffect);
    fields.Need("pressEffect1", pressEffect1);
}

void ShootButton::OnCreate()
{
    SetEffectActive(false);
    image = &GetNode().Get<Image>();
}

void ShootButton::SetEnable(bool value)
{
    enable = value;
    // Locking during a press must clear the flag and the effects. The field is already false here,
    // so OnPointerUp leaves the sprite to the line below.
    if (!enable)
        OnPointerUp();
    image->SetSprite(enable ? upSprite : lockSprite);
}

void ShootButton::Foresee() const
{
    // Each look is put on just long enough to be announced, then the one that was showing is put
    // back.
    const Ref<Sprite> shown = image->GetSprite();
    for (const Ref<Sprite>& look : {upSprite, downSprite}) {
        image->SetSprite(look);
        image->Foresee();
    }
    image->SetSprite(shown);
}

void ShootButton::OnPointerDown()
{
    if (!enable)
        return;

    GameManager::Instance().shootButtonTouchDown = true;
    image->SetSprite(downSprite);
    SetEffectActive(true);
}

void ShootButton::OnPointerUp()
{
    GameManager::Instance().shootButtonTouchDown = false;
    SetEffectActive(false);
    if (enable)
        image->SetSprite(upSprite);
}

void ShootButton::SetEffectActive(bool value) const
{
    for (const Ref<Node>& effect : {pressEffect, pressEffect1}) {
        // The scale is reset at each press, so the effect begins at the same size every time.
        if (value)
            effect->SetScale(EffectStartScale);
        effect->SetActive(value);
    }
}

}
