/*
 * Runs a prop's button in battle, with the mask's active state as the one sign of whether it can
 * be used. OnStart covers the button, and the event 可用道具 uncovers it if the prop is unlocked. A
 * tap with stock left starts the cool-down, covers the button and spends one prop; Update then
 * counts down and takes the mask off. The count shown is read back from the save, on each change
 * event as well as after use.
 */
#include "screens/hud/Prop.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/EventCenter.h"
#include "game/battle/Hero.h"
#include "game/battle/TipBubble.h"
#include "game/flow/GameManager.h"
#include "game/save/LocalData.h"
#include "screens/hud/LevelLabel.h"

namespace screens {

void Prop::ReadFields(Fields& fields)
{
    fields.Need("type", type);
}

void Prop::ListHandlers(Handlers& handlers)
{
    handlers.Add("OnClick", &Prop::OnClick);
}

// The listeners end with the button.
void Prop::OnCreate()
{
    countText = &GetNode().At("CountText").Get<Text>();
    cdMask = &GetNode().At("CDMask").Get<Image>();
    // This text lies under the mask's node, so it appears and vanishes with the mask.
    cdText = &GetNode().At("CDMask/Text").Get<Text>();

    EventCenter::AddListener<PropType>(GameEvent::道具数量变化, {this, &Prop::PropCountChanged});
    EventCenter::AddListener<PropType>(GameEvent::点击道具气泡, {this, &Prop::OnClickTipBubble});
    EventCenter::AddListener(GameEvent::禁用道具, {this, &Prop::DisableProp});
    EventCenter::AddListener(GameEvent::可用道具, {this, &Prop::EnableProp});

    // The enum's value doubles as the unlocking level: a type of value 3 opens at level 3.
    isUnlocked = GameManager::Instance().level >= static_cast<int>(type);
    GetNode().At("CDMask/Lock").SetActive(!isUnlocked);
    ShowLockText();
}

void Prop::OnStart()
{
    DisableProp();
    UpdatePropCount();
}

void Prop::Update()
{
    // Zero means that no cool-down is running, so the mask of a locked or disabled prop is left
    // alone.
    if (time == 0)
        return;

    // The clamp makes the time end at exactly 0, which both comparisons rely on. With 2 of 5
    // seconds left, the mask is filled to 0.4.
    time = std::max(time - Time::Delta(), 0.0f);
    cdText->SetText(fmt::format("{:.1f}s", time));
    cdMask->SetFillAmount(time / cd);
    if (time == 0)
        cdMask->GetNode().SetActive(false);
}

bool Prop::CanUse() const
{
    return !cdMask->GetNode().IsActive();
}

void Prop::ShowLockText()
{
    cdText->SetText(isUnlocked ? "" : LevelLabel(static_cast<int>(type)));
}

void Prop::DisableProp()
{
    // A cool-down left running would take the mask off when it ended, and so enable a disabled
    // prop.
    time = 0;
    ShowLockText();
    cdMask->SetFillAmount(1);
    cdMask->GetNode().SetActive(true);
}

void Prop::EnableProp()
{
    cdMask->GetNode().SetActive(!isUnlocked);
}

void Prop::UpdatePropCount()
{
    count = LocalData::GetPropCount(type);
    countText->SetText(fmt::format("x{}", count));
}

void Prop::PropCountChanged(PropType changed)
{
    if (changed == type)
        UpdatePropCount();
}

void Prop::OnClickTipBubble(PropType tapped)
{
    if (tapped == type)
        OnClick();
}

void Prop::OnClick()
{
    // An empty stock leads to the shop without starting a cool-down.
    if (count == 0)
        return Service<ScreenPort>().OpenPropShop(type);

    time = cd;
    cdMask->GetNode().SetActive(true);
    UseProp();
}

void Prop::UseProp()
{
    GameManager& game = GameManager::Instance();
    LocalData::SetPropCount(type, count - 1);
    UpdatePropCount();
    game.UseProp(type);

    if (type == PropType::医疗包)
        game.player->tipBubble->HideHealTip();
    else if (type == PropType::炸弹)
        game.player->tipBubble->HideBombTip();
}

}
