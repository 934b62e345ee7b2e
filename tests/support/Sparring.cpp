/*
 * Fights whole levels in the arena without a player, and searches for the monster strength up to
 * which a hero still wins with half of the health left. Fight scales the level's HpBase and steps
 * the battle, with WantsRapidFire deciding on the shoot button; Margin repeats such bouts.
 */
#include "support/Sparring.h"

#include "game/battle/Hero.h"
#include "game/battle/Monster.h"
#include "game/data/GlobalExcelData.h"
#include "game/save/ABTestController.h"
#include "game/save/LocalData.h"
#include "support/Save.h"

#include <cmath>

namespace support {

using namespace game;

namespace {

// In seconds of game time. A bout that is still going on by then does not count as won.
constexpr double LongestBout = 300;

// The toughest monster's health must still fit into 32 bits.
constexpr double GreatestHpBase = 8e7;

int CrowdInView()
{
    const auto isInView = [](const Monster* monster) {
        return !monster->Droping && monster->GetNode().Position().x <= GameConstant::GameScreenWidth / 2;
    };
    return static_cast<int>(std::ranges::count_if(GameManager::Instance().GetMonsterList(), isInView));
}

GameOptions OptionsFor(const std::string& group)
{
    GameOptions options;
    options.frameRate = 30;
    options.firstSave = Save{}.Group(group);
    return options;
}

}

bool WantsRapidFire(bool isHolding)
{
    // Starting takes 80% of the energy, or any at all during free energy time, while holding goes
    // on until none is left. The gap keeps the button from flickering. On an empty field it stays
    // held only at full energy.
    const GameManager& game = GameManager::Instance();
    if (game.GetMonsterList().empty())
        return isHolding && game.energy == GameConstant::MaxEnergy;
    if (isHolding)
        return game.energy > 0;
    return game.energy >= 0.8f * GameConstant::MaxEnergy || (game.freeEnergyTime > 0 && game.energy > 0);
}

Sparring::Sparring(const std::string& group) : Arena(1, OptionsFor(group))
{
    ABTestController::InitGroup();
    GlobalExcelData::GetLevelConfig(1, true);
}

Bout Sparring::Fight(int hero, int level, double strength)
{
    LocalData::SetGameLevel(level);
    LocalData::SetMergeLevel(hero);
    GoHome();
    Advance(GameConstant::EnergyAddTime); // Also lets the last bout's bullets fly by.

    GameManager& game = Game();
    // The scaled health goes into a copy, so that the table's row is unchanged for the next bout.
    row = *game.levelConfig;
    row.HpBase = static_cast<int>(std::clamp(row.HpBase * strength, 1.0, GreatestHpBase));
    game.levelConfig = &row;
    game.ChangeHomePlayer();
    const int fullHealth = TheHero().health;
    game.StartGame();

    Bout bout;
    for (; game.state == GameState::战斗 && bout.seconds < LongestBout; bout.seconds += 1.0 / options.frameRate) {
        game.shootButtonTouchDown = usesRapidFire && WantsRapidFire(game.shootButtonTouchDown);
        bout.largestCrowd = std::max(bout.largestCrowd, CrowdInView());
        Step();
    }
    game.shootButtonTouchDown = false;
    bout.isWon = game.state == GameState::关卡结算 && TheHero().IsAlive();
    bout.healthLeft = static_cast<float>(TheHero().health) / static_cast<float>(fullHealth);
    return bout;
}

double Sparring::Margin(int hero, int level)
{
    const auto holds = [&](double strength) {
        const Bout bout = Fight(hero, level, strength);
        return bout.isWon && bout.healthLeft >= 0.5f;
    };

    // No kind of weapon is worth 16 times more, or less, than four plain hits.
    const double guess = static_cast<double>(GlobalExcelData::GetHeroConfig(hero)->Damage) * 4 /
                         GlobalExcelData::GetLevelConfig(level)->HpBase;
    // With a Damage of 50 and an HpBase of 100 the guess is 2, and the search runs from 0.125 to
    // 32. Each bout at the geometric middle takes the square root of the ratio between the ends,
    // so 256 falls below 1.03 after 8 bouts. If no bout holds, the answer is guess / 16, which is
    // itself not tried.
    double low = guess / 16;
    double high = guess * 16;
    while (high > low * 1.03) {
        const double middle = std::sqrt(low * high);
        (holds(middle) ? low : high) = middle;
    }
    return low;
}

}
