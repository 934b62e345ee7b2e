#include "game/flow/GameManager.h"

#include "engine/draw/CameraRig.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/events/EventCenter.h"
#include "game/battle/Hero.h"
#include "game/data/DesignTables.h"
#include "game/flow/GuardBarRoot.h"
#include "game/save/LocalData.h"

namespace game {
namespace {

constexpr float MapTileWidth = 20.48f;

// In level 1 the props wait for the tutorial's bomb, but no longer than this wave.
constexpr int WaveThatUnlocksProps = 3;

}

void GameManager::RunInLevel(Task<> sequence) const
{
    engine::Run(levelSequences.Life(), std::move(sequence));
}

void GameManager::StartGame()
{
    state = GameState::战斗;
    ++startGameCount;
    isFirstTry = !LocalData::GetLevelOpened(level);
    Service<AnalyticsPort>().UploadLevelStartEvent(level, mergeLevel, Now() - homeStartTime);
    EventCenter::Broadcast(GameEvent::进入关卡);
    RecycleHomeMonster();

    gamePanel = &Service<ScreenPort>().OpenBattleHud();
    InitWave();
    RunInLevel(OpenBattle());
}

void GameManager::InitWave()
{
    gamePanel->InitWave(totalWave, haveBoss);
    gameStartTime = Now();
    gamingCoins = 0;
    speedUpTime = 0;
    reviveCount = 0;
    prop1Count = prop2Count = prop3Count = prop4Count = 0;
}

// Opens the gate, gives the player a breath, then sends in the first wave.
Task<> GameManager::OpenBattle()
{
    doNotSpawnMonster = true;
    co_await guardBarRoot->Open();
    co_await Delay(500ms);
    doNotSpawnMonster = false;

    gamePanel->ShowBanner(isRewardLevel ? GameBannerType::特殊事件 : GameBannerType::战斗开始);
    RunInLevel(NextWave());
}

Task<> GameManager::NextWave()
{
    waveSpawnMonsterTime = 0;
    isWaveClockRunning = false;
    ++currentWave;
    waveStartTime = Now();
    ResetTipBubble();
    SetShootButtonEnable(false);
    gamePanel->SetCurrentWave(currentWave);
    EventCenter::Broadcast(GameEvent::禁用道具);

    co_await PlayerMove();
    StartSpawnWaveMonsters();
    co_await CameraMove();

    // A last shot may have felled the hero during the walk. His revive frees the props then.
    const bool arePropsDue =
        level > 1 || currentWave >= WaveThatUnlocksProps || Service<TutorialPort>().IsBombStepDone();
    if (arePropsDue && player->IsAlive())
        EventCenter::Broadcast(GameEvent::可用道具);
    SetShootButtonEnable(true);
}

void GameManager::SetShootButtonEnable(bool value)
{
    gamePanel->SetShootButtonEnable(value);
    if (value && level == 1 && currentWave == 1)
        Service<TutorialPort>().ShowShootButtonStep(gamePanel->GetNode());
}

// The hero walks on the spot while the map and the gate pass him by.
Task<> GameManager::PlayerMove()
{
    player->Move();
    guardBarRoot->MoveBack();

    const float start = map->Properties().GetFloat("_OffsetX");
    const float distance = GameConstant::GameScreenWidth / MapTileWidth / map->GetNode().Scale().x;
    const Callback<float> scroll(this, [this](float offset) { map->Properties().SetFloat("_OffsetX", offset); });
    const Tween walk = Tween::Value(*map, start, start + distance, GameConstant::PlayerMoveTime, scroll);
    co_await walk.Eased(Ease::Linear);

    player->Idle();
}

// A look at what is coming.
Task<> GameManager::CameraMove()
{
    if (!cameraMoveConfig.at(static_cast<std::size_t>(currentWave - 1)))
        co_return;

    Tween::MoveX(virtualCamera->GetNode(), GameConstant::GameScreenWidth, 0.5f);
    co_await Delay(500ms);
    co_await Delay(1000ms);
    Tween::MoveX(virtualCamera->GetNode(), 0, 0.5f);
    co_await Delay(500ms);
}

void GameManager::StartSpawnWaveMonsters()
{
    waveSpawnDatas = GetWaveSpawnDatas(WaveColumns::Of(*levelConfig, currentWave));
    Log::Info("第{}波一共{}只怪", currentWave, waveSpawnDatas.size()); // So many monsters in this wave.
}

void GameManager::UpdateGame()
{
    if (isAttackSpeedUp())
        speedUpTime += Time::Delta(Clock::Unscaled);
    if (doNotSpawnMonster)
        return;

    if (player->IsAlive() && !isThisWaveTipedBomb && monsterRoot->ChildCount() >= GameConstant::TipBombMonsterCount &&
        std::ssize(GetMonsterList()) >= GameConstant::TipBombMonsterCount)
        ShowBombTip();
    if (!waveSpawnDatas.empty())
        UpdateSpawnMonster();

    // The dying still count, until they have left the field.
    if (isWaveClockRunning && waveSpawnDatas.empty() && monsterRoot->ChildCount() == 0)
        RunInLevel(OnWaveOver());
}

void GameManager::UpdateSpawnMonster()
{
    // The clock's reading cannot say that it runs: in a paused frame it starts and stays at 0.
    isWaveClockRunning = true;
    waveSpawnMonsterTime += Time::Delta();

    for (auto entry = waveSpawnDatas.begin(); entry != waveSpawnDatas.end();) {
        if (entry->time > waveSpawnMonsterTime) {
            ++entry;
            continue;
        }
        const MonsterSpawnData due = std::move(*entry);
        entry = waveSpawnDatas.erase(entry);
        SpawnMonster(due.name, due.xyz);
    }
}

Task<> GameManager::OnWaveOver()
{
    Service<AnalyticsPort>().UploadLevelProgressEvent(level, currentWave, Now() - waveStartTime);
    if (currentWave != totalWave) {
        const bool isBossNext = haveBoss && currentWave + 1 == totalWave;
        gamePanel->ShowBanner(isBossNext ? GameBannerType::Boss来袭 : GameBannerType::区域清除);
        RunInLevel(NextWave());
        co_return;
    }

    state = GameState::关卡结算;
    UploadLevelWinEvent();
    co_await Delay(1000ms);

    if (player) {
        Service<ScreenPort>().OpenWin();
        SetShootButtonEnable(false);
        player->Idle();
    }
}

void GameManager::Revive()
{
    ++reviveCount;
    --prop4Count; // The free repel wave is not one that the player spent.
    Service<AnalyticsPort>().UploadLevelReviveEvent(level, currentWave);
    player->Revive(true);
}

LevelReport GameManager::MakeReport() const
{
    return {level,
            mergeLevel,
            reviveCount,
            prop1Count,
            prop2Count,
            prop3Count,
            prop4Count,
            Now() - gameStartTime,
            FloorToInt(speedUpTime)};
}

void GameManager::UploadLevelWinEvent() const
{
    LocalData::SetLevelCompleted(level);

    // Passed at the first try, or after several.
    Service<AnalyticsPort>().UploadLevelCompletedEvent(MakeReport(), isFirstTry ? "一次通过" : "多次通过");
}

void GameManager::UploadLevelFailEvent() const
{
    Service<AnalyticsPort>().UploadLevelFailEvent(MakeReport(), currentWave);
}

}
