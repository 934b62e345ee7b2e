/*
 * Gives tests access to the simulated ad network and plays the part of the player in front of its
 * cards, waiting in game time for a card to appear, end or become closable.
 */
#include "support/Ads.h"

namespace support {
namespace {

using namespace device;

// Longer than the five seconds of a video, so a card that outlasts it is a failure.
constexpr double CardLimitSeconds = 6;

// The news goes from the network to the adapter, and from there to the controller.
constexpr int FramesToHear = 2;

void WaitForCard(TestGame& game, std::string_view card)
{
    if (!game.TryAdvanceUntil([&] { return FindNode(card) != nullptr; }, 1))
        throw Error("No {} has appeared.", card);
}

void CloseCard(TestGame& game, std::string_view card)
{
    WaitForCard(game, card);
    // The close button can't be tapped at once on every card, so the tap waits for it.
    game.TapWhenReady(fmt::format("{}/CloseAd", card), CardLimitSeconds);
    game.Step(FramesToHear);
}

}

HouseAds::Behaviour& Ads()
{
    ProvideDefault<AdNetwork, HouseAds>(HouseAds::Behaviour());
    // The cast is to a reference, so a network of another kind throws std::bad_cast here.
    return dynamic_cast<HouseAds&>(Service<AdNetwork>()).behaviour;
}

bool IsAdShowing()
{
    return FindNode("VideoCard") || FindNode("InterstitialCard");
}

void WatchVideo(TestGame& game)
{
    WaitForCard(game, "VideoCard");
    game.AdvanceUntil([] { return !FindNode("VideoCard"); }, CardLimitSeconds);
    game.Step(FramesToHear);
}

void SkipVideo(TestGame& game)
{
    CloseCard(game, "VideoCard");
}

void CloseInterstitial(TestGame& game)
{
    CloseCard(game, "InterstitialCard");
}

}
