/*
 * Joins the SDK layer to what lies on either side of it. Below, ProvideDesktopDevice gives it the
 * desktop's versions of the device services, set up from the engine's options. Above,
 * GameAnalytics and DeviceNetwork stand behind the game's ports and pass its calls on to the SDK.
 * WireSdk does both, the device first.
 */
#include "app/Wiring.h"
#include "device/desktop/CrashFile.h"
#include "device/desktop/DesktopBridge.h"
#include "device/desktop/EventJournal.h"
#include "device/desktop/HouseAds.h"
#include "device/desktop/JournalServices.h"
#include "device/desktop/LoggedReview.h"
#include "engine/Engine.h"
#include "game/Ports.h"
#include "sdk/analytics/AnalyticsController.h"
#include "sdk/native/DeviceUtils.h"

namespace app {
namespace {

using namespace device;
using sdk::AnalyticsController;

// Holds no state: each override passes its arguments on unchanged to the static function of the
// same name. A new event therefore has to be added to the port, here and in AnalyticsController.
class GameAnalytics final : public game::AnalyticsPort {
public:
    void SetABTest1GroupProperty(std::string_view group) override
    {
        AnalyticsController::SetABTest1GroupProperty(group);
    }

    // With three ints in a row the compiler would not notice two of them swapped, so the order
    // must be the same at both ends.
    void UploadLevelStartEvent(int level, int roleLevel, int homeTime) override
    {
        AnalyticsController::UploadLevelStartEvent(level, roleLevel, homeTime);
    }

    void UploadLevelProgressEvent(int level, int wave, int waveTime) override
    {
        AnalyticsController::UploadLevelProgressEvent(level, wave, waveTime);
    }

    void UploadLevelReviveEvent(int level, int wave) override
    {
        AnalyticsController::UploadLevelReviveEvent(level, wave);
    }

    void UploadLevelFailEvent(const game::LevelReport& report, int wave) override
    {
        AnalyticsController::UploadLevelFailEvent(report, wave);
    }

    void UploadLevelCompletedEvent(const game::LevelReport& report, std::string_view passType) override
    {
        AnalyticsController::UploadLevelCompletedEvent(report, passType);
    }

    void UploadBuyRoleEvent(std::string_view openType, int roleLevel, game::BuyType costType, int buyCount) override
    {
        AnalyticsController::UploadBuyRoleEvent(openType, roleLevel, costType, buyCount);
    }

    void UploadDeleteRoleEvent(int roleLevel) override { AnalyticsController::UploadDeleteRoleEvent(roleLevel); }
};

// Asks DeviceUtils at every call and remembers nothing, so the answer is as fresh as the one it
// gets there.
class DeviceNetwork final : public game::NetworkPort {
public:
    bool GetIsNetworkConnected() const override { return sdk::DeviceUtils::GetIsNetworkConnected(); }
};

// Only a game in its own window has signal handlers and a thread for its ads: any other run must replay exactly.
void ProvideDesktopDevice()
{
    // Needs a current engine, so this cannot run before the engine exists.
    const EngineOptions& options = Engine::Current().Options();
    ProvideDefault<CrashReporter, CrashFile>(options.dataDirectory, options.usesDesktop);
    // With a thread of its own the network may call its listeners off the game thread, which
    // AdNetwork allows. Whoever sets a listener must be ready for that.
    ProvideDefault<AdNetwork, HouseAds>(HouseAds::Behaviour{.hasOwnThread = options.usesDesktop});
    ProvideDefault<NativeBridge, DesktopBridge>();
    ProvideDefault<StoreReview, LoggedReview>();

    // One journal serves all three services, so their entries go through the same object. Shared
    // ownership lets it live for as long as any of them keeps it.
    const auto journal = std::make_shared<EventJournal>(options.dataDirectory);
    ProvideDefault<InHouseAnalytics, JournalInHouseAnalytics>(journal);
    ProvideDefault<EventAnalytics, JournalEventAnalytics>(journal);
    ProvideDefault<Attribution, JournalAttribution>(journal);
}

}

void WireSdk()
{
    ProvideDesktopDevice();
    ProvideDefault<game::AnalyticsPort, GameAnalytics>();
    ProvideDefault<game::NetworkPort, DeviceNetwork>();
}

}
