#pragma once

#include "engine/data/BigInt.h"
#include "framework/ui/PanelBase.h"
#include "game/Prelude.h"
#include "game/data/GameEnums.h"

// What the game needs of the layers above it. app/ fills these, and the game reaches them with Service<Port>().
namespace game {

struct RewardPanelData;

enum class GameBannerType {
    战斗开始, // Battle start.
    区域清除, // Area cleared.
    特殊事件, // Special event.
    Boss来袭, // Boss incoming.
};

// The screen that stands over a battle, as far as the battle drives it.
class BattleHud : public PanelBase {
public:
    virtual void InitWave(int totalWave, bool haveBoss) = 0;
    virtual void SetCurrentWave(int currentWave) = 0;
    virtual void ShowBanner(GameBannerType type) = 0;
    virtual void SetShootButtonEnable(bool value) = 0;
    virtual void ReleaseShootButton() = 0;

    // False while its button is locked, disabled or cooling down.
    virtual bool CanUseProp(PropType type) const = 0;
};

class ScreenPort {
public:
    virtual ~ScreenPort() = default;

    virtual void OpenLoading() = 0;
    virtual void OpenHome(bool needAni) = 0;
    virtual BattleHud& OpenBattleHud() = 0;
    virtual void OpenWin() = 0;
    virtual void OpenFail() = 0;
    virtual void OpenNewHero(int level) = 0;
    virtual void OpenReward(RewardPanelData offer) = 0;
    virtual void OpenAirDrop(bool isBig) = 0;

    // The shop's page of props, pointing at this one.
    virtual void OpenPropShop(PropType type) = 0;

    // Opens or closes the notice, unless it already is as asked.
    virtual void ShowOfflineNotice(bool show) = 0;

    // Where on the screen pick-ups fly to: the coin bar, and the timed gift package.
    virtual Vec2 CoinFlyPoint() const = 0;
    virtual Vec2 PackageFlyPoint() const = 0;

    // A pick-up has reached the coin bar, or the timed gift package.
    virtual void OnCoinsArrived(const BigInt& count) = 0;
    virtual void OnPackageArrived() = 0;
};

class TutorialPort {
public:
    virtual ~TutorialPort() = default;

    virtual bool IsBombStepDone() const = 0;

    // Neither shows a step that is done.
    virtual void ShowShootButtonStep(Node& parent) = 0;
    virtual void ShowBombStep(Node& parent) = 0;
};

// The numbers of a level that has been won or given up. Times are whole seconds.
struct LevelReport {
    int level = 0;
    int roleLevel = 0;
    int reviveCount = 0;
    int prop1Count = 0;
    int prop2Count = 0;
    int prop3Count = 0;
    int prop4Count = 0;
    int levelTime = 0;
    int speedUpTime = 0;
};

class AnalyticsPort {
public:
    virtual ~AnalyticsPort() = default;

    virtual void SetABTest1GroupProperty(std::string_view group) = 0;
    virtual void UploadLevelStartEvent(int level, int roleLevel, int homeTime) = 0;
    virtual void UploadLevelProgressEvent(int level, int wave, int waveTime) = 0;
    virtual void UploadLevelReviveEvent(int level, int wave) = 0;
    virtual void UploadLevelFailEvent(const LevelReport& report, int wave) = 0;
    virtual void UploadLevelCompletedEvent(const LevelReport& report, std::string_view passType) = 0;
    virtual void UploadBuyRoleEvent(std::string_view openType, int roleLevel, BuyType costType, int buyCount) = 0;
    virtual void UploadDeleteRoleEvent(int roleLevel) = 0;
};

class NetworkPort {
public:
    virtual ~NetworkPort() = default;

    virtual bool GetIsNetworkConnected() const = 0;
};

}
