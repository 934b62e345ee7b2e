/*
 * Leads the game from a button through a rewarded video to its end, and looks for toasts by their
 * translated text.
 */
#include "support/Video.h"

#include "engine/core/Time.h"
#include "sdk/ads/AdsController.h"
#include "support/Ads.h"

namespace support {

using namespace sdk;

void WatchVideo(TestGame& game, std::string_view buttonPath)
{
    // No request is taken in the game's first two seconds.
    game.AdvanceUntil([] { return AdsController::IsRewardAdReady() && Time::Now(Clock::Unscaled) > 2; });
    game.TapWhenReady(buttonPath);
    // The overload that takes no button path, not a recursion.
    WatchVideo(game);
    game.AdvanceUntil([] { return !AdsController::GetIsPlayingRewardAdOrInsertAd(); });
}

bool IsToasting(std::string_view term)
{
    // The label must equal the whole translation, so part of it is not enough.
    const std::string text = Localization::Translate(term);
    return std::ranges::any_of(NodeAt("ToastManager").AllInChildren<Text>(),
                               [&](const Text* label) { return label->GetText() == text; });
}

}
