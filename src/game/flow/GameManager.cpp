/*
 * Starts the game, brings the player home and runs the home screen, where one monster at a time
 * comes at the hero. OnCreate prepares the screen and the first pictures, then opens the loading
 * screen; Update stays idle until GoToHome leaves the loading state. Each return home ends the
 * level's sequences first, then reads the saved level and its row, and only then lets monsters
 * spawn again. The flag doNotSpawnMonster and the children of monsterRoot steer spawning both here
 * and in battle.
 */
#include "game/flow/GameManager.h"

#include "engine/Engine.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "engine/draw/CameraRig.h"
#include "engine/draw/DrawAhead.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/effects/FeedbackSet.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "framework/events/EventCenter.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/timer/Timer.h"
#include "game/battle/Hero.h"
#include "game/battle/MMEnergyBar.h"
#include "game/battle/Monster.h"
#include "game/battle/RoleFactory.h"
#include "game/data/GlobalExcelData.h"
#include "game/flow/GuardBarRoot.h"
#include "game/save/LocalData.h"
#include "game/save/RewardController.h"

namespace game {
namespace {

// In world units. LoadMap and ForeseeHome share it, so that the backdrop is prepared at the size
// at which it is shown.
constexpr Vec2 MapSize{40.96f, 18.2f};

}

void GameManager::ReadFields(Fields& fields)
{
    fields.Need("virtualCamera", virtualCamera);
    fields.Need("guardBarRoot", guardBarRoot);
    fields.Need("map", map);
    fields.Need("heroRoot", heroRoot);
    fields.Need("monsterRoot", monsterRoot);
    fields.Need("effectRoot", effectRoot);
    fields.Need("hurtFeedbacks", hurtFeedbacks);
    fields.Need("boomFeedbacks", boomFeedbacks);
    fields.Need("waveFeedbacks", waveFeedbacks);
    fields.Read("useEditerLevel", useEditerLevel);
    fields.Read("level", level);
    fields.Read("mergeLevel", mergeLevel);
}

// No culture needs setting: numbers are read and written without a locale everywhere.
void GameManager::OnCreate()
{
    // Goes through the save, as LoadLevelData and SpawnHomePlayer overwrite both fields from
    // there. It must precede ForeseeHome, which reads the save too.
    if (useEditerLevel) {
        LocalData::SetGameLevel(level);
        LocalData::SetMergeLevel(mergeLevel);
    }
    Input::SetMultiTouchEnabled(false);
    Engine::Current().SetTargetFrameRate(60);
    FitScreen();

    RewardController::RestoreLostRewardDatas();
    ForeseeHome();
    Service<ScreenPort>().OpenLoading();
    Timer::SetInterval(1, {this, &GameManager::CheckNetwork});
}

void GameManager::FitScreen()
{
    GameConstant::ScreenWidth = Screen::Width;
    GameConstant::ScreenHeight = Screen::Height();
    GameConstant::FitCamera(*virtualCamera);
}

void GameManager::CheckNetwork()
{
    Service<ScreenPort>().ShowOfflineNotice(!Service<NetworkPort>().GetIsNetworkConnected());
}

void GameManager::Update()
{
    if (state == GameState::加载)
        return;

    // In 关卡结算 neither branch runs, but the props and the tip bubble are still updated.
    if (state == GameState::战斗)
        UpdateGame();
    else if (state == GameState::合成)
        UpdateHome();
    UpdateProps();
    UpdateTipBubble();
}

int GameManager::Now()
{
    // Drops the fraction, so a span between two readings can be off by almost a second: 1.9 to 3.0
    // counts as 2.
    return static_cast<int>(Time::RealTime());
}

BattleHud* GameManager::OpenHud() const
{
    return gamePanel && !gamePanel->HasClosed() ? gamePanel.Get() : nullptr;
}

void GameManager::GoToHome(bool /*needAni*/)
{
    // Not run through RunInLevel, because ReturnHome renews that very scope and would be cut off
    // with the level.
    Run(ReturnHome());
}

Task<> GameManager::ReturnHome()
{
    EndLevelSequences();
    state = GameState::合成;
    homeStartTime = Now();
    EventCenter::Broadcast(GameEvent::进入首页);
    LoadLevelData();
    // Must be set before the field is emptied, or UpdateHome would refill it at once. It is lifted
    // after the gate has closed.
    doNotSpawnMonster = true;
    KillAllMonster();

    Service<ScreenPort>().OpenHome(false);
    // The hero outlives a level, so he is spawned only on the first way home.
    if (player)
        ResetHomePlayer();
    else
        SpawnHomePlayer(false);
    ResetTipBubble();

    if (BattleHud* hud = OpenHud())
        hud->Close();
    co_await guardBarRoot->Close(false);
    doNotSpawnMonster = false;
}

// A lost level may be anywhere in a walk, a pan or its timetable, and none of that may reach into the next attempt.
void GameManager::EndLevelSequences()
{
    levelSequences.Renew();
    waveSpawnDatas.clear();
    // UpdateGame takes a running clock with no spawns left and an empty field for a cleared wave,
    // so the clock must stop along with the list.
    isWaveClockRunning = false;
    shootButtonTouchDown = false;

    Tween::KillAll(*map);
    Tween::KillAll(virtualCamera->GetNode());
    // Comes after the pan's tween is killed, which would otherwise move the camera away from 0
    // again.
    virtualCamera->GetNode().SetLocalX(0);
}

void GameManager::LoadLevelData()
{
    level = LocalData::GameLevel();
    levelConfig = GlobalExcelData::GetLevelConfig(level);
    if (!levelConfig)
        throw FatalError("The level table has no level {}.", level);

    LoadMap();
    homeMonsterList = Split(levelConfig->HangMonster, ';');
    SetTotalWave();
    SetCameraMoveConfig();
    haveBoss = levelConfig->HaveBoss == 1;
    // At 0, IsGamingCoin is false, so coins dropped at home do not count for a level. NextWave
    // raises it to 1 for the first wave.
    currentWave = 0;
    isRewardLevel = levelConfig->RewardLevel == 1;
}

// Home is named at start-up, so that it is ready when the loading screen goes.
void GameManager::ForeseeHome()
{
    if (const Ref<Template> hero = ResourceLoader::LoadHero(LocalData::MergeLevel())) {
        DrawAhead::Template(*hero);
        MMEnergyBar::Foresee(*hero);
    }
    // Reads the save, since levelConfig is not set yet. A missing row is only passed over here;
    // LoadLevelData throws for it.
    const LevelConfigExcelItem* row = GlobalExcelData::GetLevelConfig(LocalData::GameLevel());
    if (!row)
        return;
    for (const std::string& name : Split(row->HangMonster, ';'))
        if (const MonsterConfigExcelItem* monster = GlobalExcelData::GetMonsterConfig(name))
            if (const Ref<Template> prefab = ResourceLoader::LoadMonster(monster->PrefabName))
                DrawAhead::Template(*prefab);
    if (const Ref<Sprite> backdrop = ResourceLoader::LoadMapSprite(row->MapName, "map"))
        DrawAhead::Picture(*backdrop, MapSize.y * Screen::UnitsPerWorldUnit / backdrop->size.y);
    if (const Ref<Sprite> bar = ResourceLoader::LoadMapSprite(row->MapName, "guardBar"))
        DrawAhead::Picture(*bar);
}

void GameManager::LoadMap()
{
    map->SetSprite(ResourceLoader::LoadMapSprite(levelConfig->MapName, "map"));
    map->SetSize(MapSize);

    const Ref<Sprite> barSprite = ResourceLoader::LoadMapSprite(levelConfig->MapName, "guardBar");
    for (SpriteRenderer* bar : guardBarRoot->GetNode().AllInChildren<SpriteRenderer>())
        bar->SetSprite(barSprite);
}

void GameManager::SetTotalWave()
{
    totalWave = 0;
    // Counts the filled columns, while NextWave steps through them by number, so they must be
    // filled from 1 without a gap. With 1, 2 and 4 filled the total is 3, and wave 4 would never
    // be played.
    for (int wave = 1; wave <= WaveColumns::MaxWaves; ++wave)
        if (!WaveColumns::Of(*levelConfig, wave).monsterNames.empty())
            ++totalWave;
}

void GameManager::SetCameraMoveConfig()
{
    cameraMoveConfig.clear();
    // "0;1;0" gives false, true, false. CameraMove reads entry currentWave - 1 with at(), which
    // throws if the wave has none.
    for (const std::string& entry : Split(levelConfig->CameraMove, ';'))
        cameraMoveConfig.push_back(entry != "0");
}

void GameManager::SpawnHomePlayer(bool isNewLevel)
{
    mergeLevel = LocalData::MergeLevel();
    player = &RoleFactory::SpawnHero(mergeLevel, *heroRoot, isNewLevel);
    player->GetNode().SetLocalPosition(HeroPosition);
    player->Idle();
}

void GameManager::ChangeHomePlayer()
{
    // Needs a hero on the field. The old one goes back to the pool before SpawnHomePlayer points
    // player at the new one.
    PoolManager::Despawn(player->GetNode());
    SpawnHomePlayer(true);
}

void GameManager::ResetHomePlayer()
{
    player->Idle();
}

void GameManager::UpdateHome()
{
    const auto stepHeroLevel = [this](int step) {
        const int levels = GameConstant::MaxMergeLevel;
        // Levels run from 1, hence the shift by 1 around the remainder. Adding levels keeps it
        // from going negative: with 30 levels, left from 1 gives (0 - 1 + 30) % 30 + 1 = 30, and
        // right from 30 gives 1. MaxMergeLevel must be set by then, as a remainder by 0 is
        // undefined.
        LocalData::SetMergeLevel((LocalData::MergeLevel() - 1 + step + levels) % levels + 1);
        ChangeHomePlayer();
    };
    if (Input::KeyDown(Key::LeftArrow))
        stepHeroLevel(-1);
    if (Input::KeyDown(Key::RightArrow))
        stepHeroLevel(1);

    CheckNeedSpawnHomeMonster();
}

void GameManager::CheckNeedSpawnHomeMonster()
{
    if (!doNotSpawnMonster && monsterRoot->ChildCount() == 0)
        SpawnHomeMonster();
}

void GameManager::SpawnHomeMonster()
{
    const int drawn = Random::Range(0, static_cast<int>(homeMonsterList.size()));
    // The list must not be empty, and the draw must stay below its size. The "?" leaves the lane
    // open, so TempPosToLocalPos picks one at random.
    SpawnMonster(homeMonsterList[static_cast<std::size_t>(drawn)], SpawnPoint::Parse("1,?,0"));
}

Monster& GameManager::SpawnMonster(std::string_view name, const SpawnPoint& xyz)
{
    const MonsterConfigExcelItem* config = GlobalExcelData::GetMonsterConfig(name);
    if (!config)
        throw FatalError("The monster table has no \"{}\".", name);

    Monster& monster = RoleFactory::SpawnMonster(config->PrefabName, *monsterRoot);
    monster.SetBornPos(TempPosToLocalPos(xyz));
    monster.Init(*config);
    return monster;
}

Vec3 GameManager::TempPosToLocalPos(const SpawnPoint& xyz)
{
    constexpr float Half = (GameConstant::MonsterBornMaxY - GameConstant::MonsterBornMinY) * 0.5f;
    constexpr float Middle = GameConstant::MonsterBornMaxY - Half;

    // Half is 5 and Middle 3, so lanes -1 to 1 span heights -2 to 8. For x 1, lane 0.5 and drop 1,
    // laneY is 5.5 and the result (10, 25.5, 0.055). The depth follows the lane and not the drop,
    // so it fits the place where the monster lands.
    const float laneY = (xyz.lane ? *xyz.lane : 2 * Random::Value() - 1) * Half + Middle;
    return {10 * xyz.x, xyz.drop * GameConstant::MonsterDropHeight + laneY, laneY * 0.01f};
}

void GameManager::KillAllMonster()
{
    const auto children = monsterRoot->Children();
    // Walks a copy, since Despawn may change the list of children during the loop.
    for (Node* monster : std::vector(children.begin(), children.end()))
        PoolManager::Despawn(*monster);
}

void GameManager::RecycleHomeMonster()
{
    // Lets the monsters die when a battle starts, where KillAllMonster takes them off the field
    // directly.
    for (Monster* monster : monsterRoot->AllInChildren<Monster>())
        monster->Dead();
}

std::vector<Monster*> GameManager::GetMonsterList() const
{
    std::vector<Monster*> alive;
    alive.reserve(monsterRoot->Children().size());
    // The dying are left out although they are still children, so the list can be shorter than
    // ChildCount. The pointers are for use at once, as monsters go back to the pool.
    for (const Node* child : monsterRoot->Children())
        if (auto* monster = child->Find<Monster>(); monster && child->IsActive() && monster->IsAlive())
            alive.push_back(monster);
    return alive;
}

}
