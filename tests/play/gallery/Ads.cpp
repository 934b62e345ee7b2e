/*
 * Stages the ad cards, the banner and the log console for the gallery. An entry joins a name to a
 * stage that drives the game up to the moment wanted and, for some, to a function that sets the
 * game's options. In the ad stages the tip is chosen by number once the ad has been asked for, so
 * that each entry shows a known one.
 */
#include "device/desktop/TipCarousel.h"
#include "play/gallery/Gallery.h"
#include "sdk/ads/AdsController.h"
#include "support/Home.h"

namespace gallery {
namespace {

using namespace support;
using sdk::AdsController;

void ShowTip(std::string_view path, int tip)
{
    NodeAt(path).Get<device::TipCarousel>().Show(tip);
}

Entry::Stage Video(int tip)
{
    // The tip is captured by value because the stage runs after Video has returned.
    return [tip](TestGame& game) {
        game.Advance(2.5);
        AdsController::PlayRewardAd({}, "");
        ShowTip("VideoCard/Tips", tip);
        game.Advance(1.4);
    };
}

void PastTheTutorial(GameOptions& options)
{
    options.firstSave = Save{}.Level(7);
}

const Entry merge{"ad-video-merge", Video(0)};
const Entry fire{"ad-video-fire", Video(1)};
const Entry bomb{"ad-video-bomb", Video(2)};
const Entry income{"ad-video-income", Video(3)};
const Entry repel{"ad-video-repel", Video(4)};

const Entry interstitial{"ad-interstitial", [](TestGame& game) {
                             game.Advance(1);
                             AdsController::PlayInsertAd("");
                             ShowTip("InterstitialCard/Tips", 5);
                             game.Advance(2.5);
                         }};

const Entry banner{"ad-banner",
                   [](TestGame& game) {
                       ReachHome(game);
                       AdsController::ShowBanner();
                       ShowTip("AdBanner/Tips", 1);
                   },
                   PastTheTutorial};

const Entry console{"log-console",
                    [](TestGame& game) {
                        game.Advance(1);
                        engine::Log::Warning("A warning stands out.");
                        game.Tap("LogButton");
                        game.Step(2);
                    },
                    [](GameOptions& options) { options.flavour = app::Flavour::Debug; }};

}
}
