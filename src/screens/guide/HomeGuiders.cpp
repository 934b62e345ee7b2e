#include "screens/guide/HomeGuiders.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "framework/ui/ButtonBase.h"
#include "game/merge/MergeManager.h"
#include "game/merge/MergeRoot.h"
#include "screens/panels/HomePanel.h"

namespace screens {
namespace {

HomePanel& HomeOf(const Guider& step)
{
    return step.GetNode().Parent()->Get<HomePanel>();
}

}

void ButtonGuider::AwaitClick(ButtonBase& target)
{
    button = &target;
    button->onClick.Add({this, &ButtonGuider::GuideOver});
    PointAt(button->GetNode());
}

void ButtonGuider::GuideOver()
{
    button->onClick.Remove({this, &ButtonGuider::GuideOver});
    Guider::GuideOver();
}

void StartButtonGuider::GuideStart()
{
    AwaitClick(*HomeOf(*this).startButton);
}

// The button is at the screen's lower edge, so the hand comes from above.
void BuyButtonGuider::GuideStart()
{
    AwaitClick(*HomeOf(*this).mergeRoot->buyButton);
    guideHand->SetPosition(guideHand->Position() + Vec3(0, 50, 0));
    guideHand->SetAngle(156);
}

void MergeGuider::GuideStart()
{
    mergeroot = HomeOf(*this).mergeRoot;
    for (const int slot : {0, 1}) {
        SetGameObjectTop(mergeroot->mergeSlotRoot->Child(slot), ControlLayer);
        SetGameObjectTop(mergeroot->mergeItemRoot->Child(slot), TokenLayer);
        SetGameObjectTop(mergeroot->mergeItemLevelTextRoot->Child(slot), TokenLayer);
    }
    SetGameObjectTop(mergeroot->moveItemImage->GetNode(), DragLayer);
    SweepHand();
}

// The hand turns about its wrist, which lies below and to the right of the fingertip.
void MergeGuider::SweepHand() const
{
    const Node& slots = *mergeroot->mergeSlotRoot;
    guideHand->SetPosition(slots.Child(0).Position() + Vec3(160, -200, 0));
    guideHand->SetAngle(12);
    Tween::Turn(*guideHand, -12, 1).Loop();
    Tween::MoveWorldX(*guideHand, slots.Child(1).Position().x + 100, 1).Loop();
}

// Either the merge has been made, or there is none to make: a token was moved or sold, or could not be paid for.
void MergeGuider::Update()
{
    const std::vector<MergeItemInfo>& slots = MergeManager::Instance().mergeItemInfos;
    if (slots[0].level != 1 || slots[1].level != 1)
        GuideOver();
}

}
