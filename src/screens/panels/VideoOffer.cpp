/*
 * Ties a rewarded video to a payment that is made at most once.
 */
#include "screens/panels/VideoOffer.h"

#include "framework/ui/PanelBase.h"
#include "sdk/ads/AdsController.h"

namespace screens {

void VideoOffer::Play(PanelBase& dialog, std::string_view placement, std::function<void()> pay) const
{
    const auto onWatched = [paid = isPaid, panel = Ref(&dialog), pay = std::move(pay)] {
        // The flag is shared by all requests and set before paying.
        if (std::exchange(*paid, true))
            return;
        pay();
        if (panel)
            panel->Close();
    };
    AdsController::PlayRewardAd({Lifetime::Forever(), onWatched}, placement);
}

}
