#include "screens/guide/BattleGuiders.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "framework/events/EventCenter.h"
#include "game/flow/GameManager.h"
#include "game/save/LocalData.h"
#include "screens/hud/Prop.h"
#include "screens/hud/ShootButton.h"
#include "screens/panels/GamePanel.h"

namespace screens {

GamePanel& PausingGuider::Hud() const
{
    return GetNode().Parent()->Get<GamePanel>();
}

// The pause is renewed in every frame, because the shop sets time going again when it closes.
// And a shot that was already on its way may still fell the hero as the step begins.
void PausingGuider::LateUpdate()
{
    if (GameManager::Instance().state != GameState::战斗 || !IsPossible())
        return Withdraw();

    isPausing = true;
    Time::SetScale(0);
}

void PausingGuider::OnDisable()
{
    if (std::exchange(isPausing, false))
        Time::SetScale(1);
}

void ShootButtonGuider::GuideStart()
{
    hand = &guideHand->At("Hand");
    shootButton = Hud().shootButton;
    PointAt(shootButton->GetNode());

    Tween::Move(*hand, Vec3(0), 0.5f).Unscaled();
    Tween::Scale(*hand, 1, 0.5f).Unscaled().OnComplete({this, &ShootButtonGuider::PressStart});
}

void ShootButtonGuider::PressStart()
{
    guideHand->At("Image").SetActive(true);
    guideHand->At("Image1").SetActive(true);
}

void ShootButtonGuider::Update()
{
    if (GameManager::Instance().isAttackSpeedUp())
        GuideOver();
}

bool ShootButtonGuider::IsPossible() const
{
    return shootButton->IsUnlocked() && GameManager::Instance().energy > 0;
}

void BombPropGuider::GuideStart()
{
    prop = &Hud().PropButton(PropType::炸弹);
    count = LocalData::GetPropCount(PropType::炸弹);
    PointAt(prop->GetNode());
    EventCenter::AddListener<PropType>(GameEvent::道具数量变化, {this, &BombPropGuider::PropCountChanged});
}

// Any fall is a use, also after bombs have been gained meanwhile.
void BombPropGuider::PropCountChanged(PropType /*changed*/)
{
    const int before = std::exchange(count, LocalData::GetPropCount(PropType::炸弹));
    if (count < before)
        GuideOver();
}

bool BombPropGuider::IsPossible() const
{
    return count > 0 && prop->CanUse();
}

}
