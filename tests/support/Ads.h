#pragma once

#include "device/desktop/HouseAds.h"
#include "support/TestGame.h"

namespace support {

// How the running game's ad network behaves: `Ads().isEmpty = true`. What must hold from the launch on, such as a late
// load, is set in GameOptions::beforeLaunch. A restart brings back the defaults.
device::HouseAds::Behaviour& Ads();

// Whether a video or an interstitial covers the game.
bool IsAdShowing();

// Each waits for its card and deals with it as a player does. On return the game has heard how it ended. Another video
// can be asked for half a second later.
void WatchVideo(TestGame& game);
void SkipVideo(TestGame& game);
void CloseInterstitial(TestGame& game);

}
