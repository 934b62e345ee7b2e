/*
 * Answers by test group which level table to use and when an interstitial is due; InitGroup must
 * run first, since the other two read only its copy.
 */
#include "game/save/ABTestController.h"

#include "game/flow/GameManager.h"
#include "game/save/LocalData.h"

namespace game {
namespace {

constexpr int FirstLevelWithInterstitials = 3;
constexpr int LevelsPerInterstitial = 2;

struct TestGroup {
    std::string group;
};

}

void ABTestController::InitGroup()
{
    Static<TestGroup>().group = LocalData::GetABTestGroup();
}

std::string_view ABTestController::GetLevelConfigName()
{
    return Static<TestGroup>().group == "B" ? "LevelConfig_b" : "LevelConfig_a";
}

bool ABTestController::GetCurrentLevelNeedPlayInsertAd(int level)
{
    if (level < FirstLevelWithInterstitials)
        return false;

    int& levelsStarted = GameManager::Instance().startGameCount;
    // At a count of 1 the groups other than C wait; at 2 they get a yes.
    if (Static<TestGroup>().group != "C" && levelsStarted < LevelsPerInterstitial)
        return false;
    levelsStarted = 0;
    return true;
}

}
