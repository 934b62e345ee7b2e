#pragma once

#include "framework/util/MonoSingleton.h"
#include "game/Ports.h"
#include "game/data/GameConstant.h"
#include "game/flow/Timetable.h"

namespace engine {
class CameraRig;
class FeedbackSet;
class SpriteRenderer;
}

namespace game {

class GuardBarRoot;
class Hero;
class Monster;
struct LevelConfigExcelItem;

// The spine of the game: its state, the hero, the monsters, the running level and the props.
// Start-up and home are in GameManager.cpp, a level's run in GameManagerLevel.cpp, the props in GameManagerProps.cpp.
class GameManager final : public MonoSingleton<GameManager> {
public:
    static constexpr Vec3 HeroPosition{-6, 1.5f, 0};

    // Set on the scene. The three roots stand at the world's origin, so their positions are the world's.
    Ref<CameraRig> virtualCamera;
    Ref<GuardBarRoot> guardBarRoot;
    Ref<SpriteRenderer> map;
    Ref<Node> heroRoot;
    Ref<Node> monsterRoot;
    Ref<Node> effectRoot;
    Ref<FeedbackSet> hurtFeedbacks;
    Ref<FeedbackSet> boomFeedbacks;
    Ref<FeedbackSet> waveFeedbacks;
    bool useEditerLevel = false; // Starts at the scene's `level` and `mergeLevel`, and a win does not advance.

    GameState state = GameState::加载;
    int level = 1;
    int mergeLevel = 1;
    const LevelConfigExcelItem* levelConfig = nullptr;
    Ref<Hero> player;
    Ref<BattleHud> gamePanel;
    int currentWave = 0; // 0 at home.
    BigInt gamingCoins = 0;
    int startGameCount = 1;
    int airDropProbability = 1;

    // The hero drains and refills the energy; the shoot button says whether it is held.
    float energy = GameConstant::MaxEnergy;
    float freeEnergyTime = 0;
    int healCount = 0;
    bool shootButtonTouchDown = false;
    bool isAttackSpeedUp() const { return energy > 0 && shootButtonTouchDown; }

    // Ends whatever is left of a level, all within the call. The argument has no effect.
    void GoToHome(bool needAni = false);
    void ChangeHomePlayer();

    void StartGame();
    // After the revive video, and the free repel wave that comes with it.
    void Revive();
    void UploadLevelFailEvent() const;

    // Applies the effect. Taking one from the stock is the caller's business.
    void UseProp(PropType propType);

    // Null when none is open.
    BattleHud* OpenHud() const;

    // Names to the renderer all that the level at hand can show, a part a frame, as loading a hero's or a monster's
    // template can take a few milliseconds. Home runs it as it opens.
    Task<> ForeseeLevel() const;

    Monster& SpawnMonster(std::string_view name, const SpawnPoint& xyz);
    static Vec3 TempPosToLocalPos(const SpawnPoint& xyz);

    // Those that are alive, in the order they came.
    std::vector<Monster*> GetMonsterList() const;

    // Whether a coin dropped now counts for the level.
    bool IsGamingCoin() const { return currentWave > 0; }
    void AddGamingCoin(const BigInt& coins) { gamingCoins += coins; }
    const BigInt& GetGamingCoins() const { return gamingCoins; }

    void ReadFields(Fields& fields) override;

private:
    void OnCreate() override;
    void Update() override;
    void FitScreen();
    void CheckNetwork();

    Task<> ReturnHome();
    void EndLevelSequences();
    void LoadLevelData();
    void LoadMap();
    static void ForeseeHome();
    void SetTotalWave();
    void SetCameraMoveConfig();
    void SpawnHomePlayer(bool isNewLevel);
    void ResetHomePlayer();
    void UpdateHome();
    void CheckNeedSpawnHomeMonster();
    void SpawnHomeMonster();
    void KillAllMonster();
    void RecycleHomeMonster();

    void RunInLevel(Task<> sequence) const;
    Task<> OpenBattle();
    void InitWave();
    Task<> NextWave();
    Task<> PlayerMove();
    Task<> CameraMove();
    void SetShootButtonEnable(bool value);
    void StartSpawnWaveMonsters();
    void UpdateGame();
    void UpdateSpawnMonster();
    Task<> OnWaveOver();
    void UploadLevelWinEvent() const;
    LevelReport MakeReport() const;

    Task<> UseBomb();
    void UseMedicalBag();
    void UseEnergyBattery();
    Task<> UseRepelGun();
    void UpdateProps();
    void UpdateHeal();
    void UpdateBattery();
    void UpdateTipBubble();
    void ShowBombTip();
    void ResetTipBubble();

    // Whole seconds of real time, for the reports.
    static int Now();

    Scope levelSequences;
    std::vector<std::string> homeMonsterList;
    int totalWave = 0;
    bool haveBoss = false;
    bool isRewardLevel = false;
    bool isFirstTry = false;
    std::vector<bool> cameraMoveConfig;

    std::vector<MonsterSpawnData> waveSpawnDatas; // Those still to come.
    float waveSpawnMonsterTime = 0;
    bool isWaveClockRunning = false;
    bool doNotSpawnMonster = true;

    float nextHealTime = 0;
    bool isThisWaveTipedBomb = false;
    bool isThisWaveTipedHeal = false;

    int reviveCount = 0;
    int prop1Count = 0;
    int prop2Count = 0;
    int prop3Count = 0;
    int prop4Count = 0;
    int homeStartTime = 0;
    int gameStartTime = 0;
    int waveStartTime = 0;
    float speedUpTime = 0;
};

}
