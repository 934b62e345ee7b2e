/*
 * Plays frames and checks after each that what the player owns is valid and saved, and that
 * nothing was logged as an error. Belongings is a snapshot, filled as it is constructed, which
 * serves both the check in each frame and the comparison around a restart. Time is summed up from
 * the frames and also sets when the names of open screens are gathered.
 */
#include "play/monkey/WatchedGame.h"

#include "device/desktop/AdCard.h"
#include "engine/scene/Scene.h"
#include "framework/ui/PanelBase.h"
#include "game/merge/MergeManager.h"
#include "game/save/LocalData.h"
#include "screens/guide/Guider.h"

namespace monkey {
namespace {

using namespace engine;
using game::LocalData;
using game::RewardType;

constexpr double LookInterval = 0.5;

void Require(bool holds, std::string_view rule)
{
    if (!holds)
        throw Error("This does not hold: {}.", rule);
}

// Reading is part of construction, so making one can already throw over a negative stock.
struct Belongings {
    BigInt coins = LocalData::CoinCount();
    int diamonds = LocalData::DiamondCount();
    int props = 0;
    int level = LocalData::GameLevel();
    int hero = LocalData::MergeLevel();
    std::vector<int> board;

    Belongings()
    {
        for (int prop = 1; prop <= 4; ++prop) {
            const int count = LocalData::GetPropCount(static_cast<game::PropType>(prop));
            Require(count >= 0, "no stock of props is below zero");
            // Kinds are added up, so the comparison after a restart sees the sum and not which
            // prop it was.
            props += count;
        }
        for (const game::MergeItemInfo& slot : game::MergeManager::Instance().mergeItemInfos)
            board.push_back(slot.level);
    }
};

void CheckBelongings()
{
    const Belongings now;
    Require(now.coins >= 0 && now.diamonds >= 0, "no balance is below zero");
    // The board in play and the saved one are read from two places and must agree in every frame.
    Require(now.board == LocalData::GetSlotItemLevels(), "the board is saved as it stands");
}

}

void WatchedGame::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        TestGame::Step();
        seconds += 1.0 / options.frameRate;
        CheckBelongings();
        if (const std::vector<std::string> errors = log.TakeAllErrors(); !errors.empty())
            throw Error("The game logged: {}", errors.front());
        // Searching the scene is left to two looks a second. As nextLook starts at 0, the first
        // frame looks too.
        if (seconds >= nextLook)
            NoteScreens();
    }
}

void WatchedGame::NoteScreens()
{
    nextLook = seconds + LookInterval;
    const auto note = [this](const auto& components) {
        for (const Component* component : components)
            reached.insert(component->GetNode().name);
    };
    note(Scene::Current().FindAll<framework::PanelBase>());
    note(Scene::Current().FindAll<screens::Guider>());
    note(Scene::Current().FindAll<device::AdCard>());
}

void WatchedGame::RestartAndCompare(double awaySeconds)
{
    // Taken before the restart, then raised by what is owed: 100 diamonds and a debt of 20 make
    // 120 due.
    Belongings due;
    bool areCoinsOwed = false;
    for (const game::RewardData& owed : LocalData::GetLostRewardDatas()) {
        // Leans on the order of RewardType: from 炸弹 upwards all are counted as props, and diamonds
        // are picked out first.
        if (owed.type == RewardType::钻石)
            due.diamonds += owed.count;
        else if (owed.type >= RewardType::炸弹)
            due.props += owed.count;
        else
            areCoinsOwed = true; // How many may be drawn anew.
    }

    Restart(awaySeconds);

    const Belongings now;
    // With coins owed the amount is not known beforehand, so it is enough that there are more.
    Require(areCoinsOwed ? now.coins > due.coins : now.coins == due.coins, "a restart keeps the coins");
    Require(now.diamonds == due.diamonds && now.props == due.props, "a restart keeps the diamonds and the props");
    Require(now.level == due.level && now.hero == due.hero && now.board == due.board, "a restart keeps the progress");
    Require(LocalData::GetLostRewardDatas().empty(), "a restart leaves nothing owed");
}

}
