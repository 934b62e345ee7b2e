/*
 * Works out from the saved rows what the save ought to hold, and throws where it differs.
 * OpeningSave gives every counter a known start, so that play shows as a difference from it. The
 * constructor takes prices, profits and rewards from the running game. Audit first derives the
 * progress from the counters, then checks board, diamonds and props exactly, and the coins within
 * a narrow band.
 */
#include "play/kills/Ledger.h"

#include "engine/core/Strings.h"
#include "framework/util/NumberUtils.h"
#include "game/data/GameConstant.h"
#include "game/data/GlobalExcelData.h"
#include "game/merge/MergeManager.h"
#include "game/save/LocalData.h"
#include "game/save/SavedValues.h"

namespace kills {
namespace {

using namespace game;
using support::SavedRows;

constexpr int Level = 3; // It has a gift, and no crates yet.
constexpr int BigToken = 14;
constexpr int OpeningCoins = 2'000'000'000;
constexpr int OpeningPurchases = 100;
constexpr int OpeningSpeedUp = 100'000;
constexpr int OpeningTaskCount = 60'000;
// So long ago that the offline reward is a fixed sum, that of the longest time paid for. Once the
// stamp has changed, the reward counts as offered.
constexpr std::string_view OpeningStamp = "1";
constexpr int LongestOffline = 3600;

// Those whose counters do not move at home.
constexpr std::array IdleTasks{TaskType::合成x次角色, TaskType::进入x次关卡, TaskType::使用x次道具,
                               TaskType::观看x次广告};

std::string TaskKey(TaskType type)
{
    return fmt::format("TaskType{}Count", static_cast<int>(type));
}

// A row that is not there counts as 0; one that holds another type makes std::get throw.
int Number(const SavedRows& rows, const std::string& key)
{
    return rows.contains(key) ? static_cast<int>(std::get<std::int64_t>(rows.at(key))) : 0;
}

std::string Words(const SavedRows& rows, const std::string& key)
{
    return rows.contains(key) ? std::get<std::string>(rows.at(key)) : "";
}

template <class T>
void Expect(std::string_view what, const T& found, const T& due)
{
    if (found != due)
        throw Error("{}: found {}, but {} is due.", what, found, due);
}

int CountOwed(const SavedRows& rows, RewardType type)
{
    // A list that is missing or cannot be read counts as empty. Its offers then pass for paid, and
    // the checks of coins and props must bear that out.
    const auto owed = RewardsFromJson(Words(rows, "LostRewardDatas")).value_or(std::vector<RewardData>());
    return static_cast<int>(std::ranges::count(owed, type, &RewardData::type));
}

std::string BoardAfter(int purchases)
{
    // Bought tokens take the free slots in order, behind the big one. After 2 purchases the levels
    // are 14, 1, 1, and then 0 up to the last slot.
    std::vector<int> levels(static_cast<std::size_t>(1 + purchases), 1);
    levels.front() = BigToken;
    levels.resize(GameConstant::SlotCount);
    return saved::JoinNumbers(levels);
}

}

support::Save Ledger::OpeningSave()
{
    support::Save save;
    save.Level(Level).Hero(Level).Board({BigToken}).Coins(std::to_string(OpeningCoins)).Diamonds(0);
    save.Set("Level1BuyCount", OpeningPurchases).Set("SpeedUpTime", OpeningSpeedUp);
    save.Set("LastOnLineTime", std::string(OpeningStamp)).Set("UnlockBatteryProp", 0);
    // With no props at the start, each one found later must come from a reward.
    for (int prop = 1; prop <= 4; ++prop)
        save.Props(static_cast<PropType>(prop), 0);
    for (const TaskType type : IdleTasks)
        save.Set(TaskKey(type), OpeningTaskCount);
    return save;
}

Ledger::Ledger()
{
    // Only the idle tasks are kept: as nothing adds to their counters at home, a fall can come
    // only from claims.
    for (const TaskConfigExcelItem& row : GlobalExcelData::GetTaskConfig())
        if (const auto type = static_cast<TaskType>(row.Type); std::ranges::count(IdleTasks, type) > 0)
            tasks.push_back({type, row.Count, {static_cast<RewardType>(row.RewardType), row.RewardCount}});

    const MergeManager& board = MergeManager::Instance();
    for (int bought = 0; bought < MostPurchases; ++bought) {
        // The price depends on how many have been bought, so the counter is moved along: the first
        // price is for 100 purchases, the last for 110. This changes the running game, so Rehearse
        // makes the ledger after its last tap.
        LocalData::SetLevelBuyCount(1, OpeningPurchases + bought);
        prices.push_back(board.GetCoinBuyPriceByLevel(1));
    }
    openingProfit = board.GetCoinProfitBuyLevel(BigToken);
    tokenProfit = board.GetCoinProfitBuyLevel(1);
    // Through the shown form and back, which drops the digits that the form leaves out. The exact
    // product could differ from the reward.
    offlineEarnings =
        NumberUtils::ShowStringToBigInteger(NumberUtils::BigIntegerToShowString(openingProfit * LongestOffline));

    const LevelConfigExcelItem& level = *GlobalExcelData::GetLevelConfig(Level);
    for (const std::string& name : Split(level.HangMonster, ';')) {
        const BigInt worth = ParseBigInt(level.CoinBase) * GlobalExcelData::GetMonsterConfig(name)->CoinRatio;
        // The rows count the kills but not which monsters fell, so the dearest one stands for all.
        monsterWorth = std::max(monsterWorth, worth);
    }
}

Ledger::Progress Ledger::Audit(const SavedRows& rows) const
{
    // With 99,970 left of the speed-up, 30 seconds of income have been counted; a buy count of 103
    // means 3 purchases.
    Progress progress{.incomeSeconds = OpeningSpeedUp - Number(rows, "SpeedUpTime"),
                      .purchases = Number(rows, "Level1BuyCount") - OpeningPurchases};
    Expect("The board", Words(rows, "SlotItemLevels"), BoardAfter(progress.purchases));
    Expect("The purchase task", Number(rows, TaskKey(TaskType::购买x个角色)), progress.purchases);

    // What has been offered is either still owed or paid, and never both.
    const int offlineOffers = Words(rows, "LastOnLineTime") != OpeningStamp ? 1 : 0;
    const int batteryOffers = Number(rows, "UnlockBatteryProp");
    const int offlinePaid = offlineOffers - CountOwed(rows, RewardType::金币);
    const int batteriesPaid = batteryOffers - CountOwed(rows, RewardType::能量电池);
    // Offered once and owed once gives 0 paid. Owed but not yet marked as offered gives -1: the
    // next start would pay the debt and offer the reward again.
    if (offlinePaid < 0 || batteriesPaid < 0)
        throw Error("A reward is owed that will be offered again.");
    progress.offers = offlineOffers + batteryOffers;
    progress.offersPaid = offlinePaid + batteriesPaid;

    // Fills in the claims, the last part of the progress; the coins only read it.
    AuditTasks(rows, batteriesPaid, progress);
    AuditCoins(rows, offlinePaid > 0, progress);
    return progress;
}

void Ledger::AuditTasks(const SavedRows& rows, int batteriesPaid, Progress& progress) const
{
    std::map<RewardType, int> due{{RewardType::能量电池, batteriesPaid}};
    for (const Task& task : tasks) {
        // With a target of 50, a counter that has fallen from 60,000 to 59,900 gives 2 claims.
        const int claims = (OpeningTaskCount - Number(rows, TaskKey(task.type))) / task.target;
        progress.taskClaims += claims;
        due[task.reward.type] += claims * task.reward.count;
    }

    // A reward that was never due is looked up as 0, so a diamond out of nowhere fails too.
    Expect("Diamonds", Number(rows, "DiamondCount"), due[RewardType::钻石]);
    int prop = 0;
    // The order matters: it pairs the types with Prop1Count to Prop4Count.
    for (const RewardType type : {RewardType::炸弹, RewardType::医疗包, RewardType::能量电池, RewardType::击退波}) {
        const std::string key = fmt::format("Prop{}Count", ++prop);
        Expect(key, Number(rows, key), due[type]);
    }
}

// The rows do not tell in which second a token began to earn, nor whether a dropped coin has reached the bar.
void Ledger::AuditCoins(const SavedRows& rows, bool isOfflinePaid, const Progress& progress) const
{
    // While the speed-up runs, each second earns twice.
    const int doubledSeconds = 2 * progress.incomeSeconds;
    BigInt due = OpeningCoins + openingProfit * doubledSeconds + (isOfflinePaid ? offlineEarnings : BigInt(0));
    for (int bought = 0; bought < progress.purchases; ++bought)
        due -= prices.at(static_cast<std::size_t>(bought));

    // The most it can be: every bought token earning from the very first second, and every kill
    // worth the dearest monster.
    const BigInt smallChange =
        tokenProfit * progress.purchases * doubledSeconds + monsterWorth * Number(rows, TaskKey(TaskType::击杀x个敌人));
    // The band must stay narrower than the first price and than one second's profit of the big
    // token, or a payment lost or made twice could fit into it.
    if (smallChange >= std::min(prices.front(), openingProfit))
        throw Error("The small change has grown to {}, and could hide a payment.", ToString(smallChange));

    const BigInt coins = ParseBigInt(Words(rows, "CoinCount"));
    // With 1000 due and 30 in small change, 1000 to 1030 pass.
    if (coins < due || coins > due + smallChange)
        throw Error("Coins: found {}, but {} is due, and at most {} in small change.", ToString(coins), ToString(due),
                    ToString(smallChange));
}

bool Ledger::Progress::Includes(const Progress& earlier) const
{
    // Each count is compared by itself, so a gain in one cannot make up for a loss in another.
    return incomeSeconds >= earlier.incomeSeconds && purchases >= earlier.purchases &&
           taskClaims >= earlier.taskClaims && offers >= earlier.offers && offersPaid >= earlier.offersPaid;
}

void Ledger::Progress::operator+=(const Progress& other)
{
    incomeSeconds += other.incomeSeconds;
    purchases += other.purchases;
    taskClaims += other.taskClaims;
    offers += other.offers;
    offersPaid += other.offersPaid;
}

}
