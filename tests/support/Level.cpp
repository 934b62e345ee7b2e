/*
 * Takes a level from its plan to its result. PlanLevel rewrites the row of the coming level,
 * StartLevel taps into the fight, AwaitWave steps until the shoot button is unlocked, and WinLevel
 * or LoseLevel kills one side and waits for the screen that follows.
 */
#include "support/Level.h"

#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "game/battle/Hero.h"
#include "game/battle/Monster.h"
#include "game/data/DesignTables.h"
#include "screens/hud/ShootButton.h"

namespace support {

using namespace game;

void PlanLevel(const LevelPlan& plan)
{
    // The row is changed in place, so the plan outlasts this call.
    auto& row = const_cast<LevelConfigExcelItem&>(*Flow().levelConfig);
    const std::array phases{
        std::tie(row.Phase1Monster, row.Phase1XYZPoint, row.Phase1MonsterCount, row.Phase1StartTime, row.Phase1CDTime),
        std::tie(row.Phase2Monster, row.Phase2XYZPoint, row.Phase2MonsterCount, row.Phase2StartTime, row.Phase2CDTime),
        std::tie(row.Phase3Monster, row.Phase3XYZPoint, row.Phase3MonsterCount, row.Phase3StartTime, row.Phase3CDTime)};

    row.HaveBoss = plan.haveBoss ? 1 : 0;
    row.RewardLevel = plan.isRewardLevel ? 1 : 0;
    row.CameraMove.clear();
    // Waves beyond the third are ignored, and phases without a wave get an empty monster name. One
    // wave that pans gives a CameraMove of "1;0;0;".
    for (std::size_t index = 0; index < phases.size(); ++index) {
        const bool isUsed = index < plan.waves.size();
        const Wave wave = isUsed ? plan.waves[index] : Wave{};
        // The tuple holds references, so assigning to this copy writes the row's own columns.
        auto columns = phases[index];
        columns = std::tuple(isUsed ? "Bucket" : "", "1,?,0", std::to_string(wave.count), "0",
                             fmt::format("{}", wave.interval));
        row.CameraMove += wave.pans ? "1;" : "0;";
    }
    Flow().GoToHome();
}

void StartLevel(TestGame& game)
{
    game.TapWhenReady("HomePanel/StartButton");
    if (FindNode("LowLevelPanel"))
        game.TapWhenReady("LowLevelPanel/FightButton");
}

void AwaitWave(TestGame& game)
{
    game.AdvanceUntil([] { return NodeAt("GamePanel/ShootButton").Get<screens::ShootButton>().IsUnlocked(); });
}

void KeepShooting(TestGame& game)
{
    if (Flow().shootButtonTouchDown || !Finger::CanTap("GamePanel/ShootButton"))
        return;
    // The button has let go but the pointer is still down, and a new press needs a release first.
    if (Input::PointerHeld())
        game.Release();
    // Release has stepped a frame, in which the button may have been covered or hidden.
    if (Finger::CanTap("GamePanel/ShootButton"))
        game.Press("GamePanel/ShootButton");
}

void WinLevel(TestGame& game)
{
    game.AdvanceUntil(
        [] {
            // Repeated at each check, so that monsters which come later die too.
            SlayMonsters();
            return FindNode("WinPanel") != nullptr;
        },
        300);
}

void LoseLevel(TestGame& game)
{
    SlayHero();
    game.AdvanceUntil([] { return FindNode("FailPanel") != nullptr; });
}

void SlayMonsters()
{
    for (Monster* monster : Flow().GetMonsterList())
        monster->Dead();
}

void SlayHero()
{
    Flow().player->BeAttack(Flow().player->health);
}

void TapBubble(TestGame& game, std::string_view name)
{
    game.TapAt(Camera::Main().WorldToScreen(NodeAt(name).At("Root/Icon").Position()));
}

}
