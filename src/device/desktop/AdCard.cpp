/*
 * Runs an ad card from Play to one call of the end callback. Play takes the engine's focus, and
 * UnfocusedUpdate then redraws the card from the real time gone by. Closing and, on a rewarded
 * card, running out both go through End, which gives the focus back before it reports.
 */
#include "device/desktop/AdCard.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace device {
namespace {

constexpr float RayDegreesPerSecond = 12;
constexpr float BobHeight = 10;
constexpr float BobRadiansPerSecond = 2.6f;

}

void AdCard::ReadFields(Fields& fields)
{
    fields.Need("seconds", seconds);
    fields.Read("isRewarded", isRewarded);
    fields.Need("countdown", countdown);
    fields.Need("ring", ring);
    fields.Need("number", number);
    fields.Need("closeButton", closeButton);
    fields.Need("rays", rays);
    fields.Need("tips", tips);
}

void AdCard::ListHandlers(Handlers& handlers)
{
    handlers.Add("Close", &AdCard::Close);
}

void AdCard::Play(Callback<bool> onEnd)
{
    ended = std::move(onEnd);
    startTime = Time::RealTime();
    isPlaying = true;
    // A rewarded card can be closed early, which forfeits the reward.
    closeButton->SetActive(isRewarded);
    Animate(0);
    Engine::Current().LoseFocus();
}

void AdCard::UnfocusedUpdate()
{
    if (!isPlaying)
        return;

    const auto elapsed = static_cast<float>(Time::RealTime() - startTime);
    Animate(elapsed);
    if (elapsed < seconds)
        return;

    countdown->SetActive(false);
    closeButton->SetActive(true);
    if (isRewarded)
        End(true);
}

void AdCard::Animate(float elapsed) const
{
    // With 5 seconds and 1.2 gone, 3.8 are left: the ring is filled to 0.76 and the number reads
    // 4. The length must be above zero, as the fill is divided by it.
    const float left = std::max(seconds - elapsed, 0.0f);
    ring->SetFillAmount(left / seconds);
    number->SetText(std::to_string(static_cast<int>(std::ceil(left))));

    rays->SetAngle(-RayDegreesPerSecond * elapsed);
    for (Node* tip : tips->Children())
        if (tip->IsActive())
            tip->At("Picture/Float").SetLocalY(BobHeight * std::sin(BobRadiansPerSecond * elapsed));
}

void AdCard::End(bool hasEarnedReward)
{
    // A second end finds the flag cleared, so the callback runs once for each Play.
    if (!std::exchange(isPlaying, false))
        return;
    GetNode().Destroy();
    Engine::Current().RegainFocus();
    ended(hasEarnedReward);
}

}
