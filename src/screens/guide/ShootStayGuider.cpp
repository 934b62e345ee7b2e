/*
 * Shows a pressing hand over the shoot button when the player has left it alone too long. Update
 * does nothing until the shoot button step is saved as done; then it counts idle time and calls
 * Show or Hide when the hand's state no longer fits.
 */
#include "screens/guide/ShootStayGuider.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "game/battle/Hero.h"
#include "game/flow/GameManager.h"
#include "screens/guide/GuideController.h"
#include "screens/hud/ShootButton.h"

namespace screens {

void ShootStayGuider::ReadFields(Fields& fields)
{
    fields.Need("shootButton", shootButton);
    fields.Need("guideHand", guideHand);
    fields.Need("hand", hand);
    fields.Need("image", image);
    fields.Need("image1", image1);
}

void ShootStayGuider::OnStart()
{
    guideHand->SetPosition(shootButton->GetNode().Position());
    guideHand->SetActive(false);
}

void ShootStayGuider::Update()
{
    if (GuideController::GetGuideState(GuideType::射击按钮) == 0)
        return;

    const GameManager& game = GameManager::Instance();
    const bool isIdle = game.player->IsAlive() && shootButton->IsUnlocked() && !game.isAttackSpeedUp();
    // Only unbroken idling counts: a speed-up after 2.9 seconds sets the time back to 0.
    notPressTime = isIdle ? notPressTime + Time::Delta() : 0;

    const bool isDue = notPressTime > static_cast<float>(tipPressTime);
    if (isDue && !guideHand->IsActive())
        Show();
    else if (!isDue && guideHand->IsActive())
        Hide();
}

void ShootStayGuider::Show()
{
    // The last showing left the hand at the origin with scale 1, so the start values are set anew.
    hand->SetLocalPosition({50, 100, 0});
    hand->SetScale(1.5f);
    guideHand->SetActive(true);
    Tween::Move(*hand, Vec3(0), 0.5f);
    Tween::Scale(*hand, 1, 0.5f).OnComplete({this, &ShootStayGuider::PressStart});
}

void ShootStayGuider::Hide()
{
    PressOver();
    // When hidden within the first half second, the tweens must go too, or PressStart would still
    // switch the images on.
    Tween::KillAll(*hand);
    guideHand->SetActive(false);
}

void ShootStayGuider::PressStart()
{
    image->SetActive(true);
    image1->SetActive(true);
}

void ShootStayGuider::PressOver()
{
    image->SetActive(false);
    image1->SetActive(false);
}

}
