#pragma once

#include <string_view>

namespace game {

// The installation's test group: "B" plays the harder level table, and "C" sees interstitials twice as often.
class ABTestController {
public:
    static void InitGroup();
    static std::string_view GetLevelConfigName();

    // Whether leaving this level's result should ask for an interstitial. A yes starts the count of levels again.
    static bool GetCurrentLevelNeedPlayInsertAd(int level);
};

}
