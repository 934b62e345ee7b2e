#pragma once

#include "engine/data/BigInt.h"
#include "game/save/RewardData.h"
#include "support/Save.h"
#include "support/SavedRows.h"

namespace kills {

// A saved game in which every coin, diamond, prop and token can be accounted for, however far play has got:
// - a long speed-up counts down once for each second of income;
// - each task's counter holds many claims, and falls with each;
// - an hour's offline earnings and the tutorial's battery wait to be offered, and each marks the save when it is;
// - tokens are dear and one on the board earns much, so the small change of the street cannot hide a payment.
class Ledger {
public:
    static support::Save OpeningSave();

    // Reads the prices and rewards from a game that is running on the opening save.
    Ledger();

    // How far play has got. None of these may ever go back.
    struct Progress {
        int incomeSeconds = 0;
        int purchases = 0;
        int taskClaims = 0;
        int offers = 0; // Made in the reward dialog.
        int offersPaid = 0;

        bool Includes(const Progress& earlier) const;
        void operator+=(const Progress& other);
    };

    // Throws unless the rows add up.
    Progress Audit(const support::SavedRows& rows) const;

    static constexpr int MostPurchases = 11;
    static constexpr int Offers = 2;

private:
    struct Task {
        game::TaskType type{};
        int target = 0;
        game::RewardData reward;
    };

    void AuditTasks(const support::SavedRows& rows, int batteriesPaid, Progress& progress) const;
    void AuditCoins(const support::SavedRows& rows, bool isOfflinePaid, const Progress& progress) const;

    std::vector<Task> tasks;
    std::vector<engine::BigInt> prices;
    engine::BigInt openingProfit;
    engine::BigInt tokenProfit;
    engine::BigInt offlineEarnings;
    engine::BigInt monsterWorth;
};

}
