/*
 * Sends facts about the player and the device as user properties. Each setter fixes one key and
 * hands its value to QRVController::FlushCurrentUserInfo, which drops it while there is no
 * platform, so QRVController::Init has to come first.
 */
#include "sdk/analytics/AnalyticsController.h"
#include "sdk/analytics/QRVController.h"

namespace sdk {

void AnalyticsController::SetCurrentLevelProperty(int level)
{
    QRVController::FlushCurrentUserInfo("_current_level", level);
}

void AnalyticsController::SetABTest1GroupProperty(std::string_view group)
{
    QRVController::FlushCurrentUserInfo("_chnl_ab", group);
}

// The key gives no hint of a test group, so search for "afcampaign" when following this value.
void AnalyticsController::SetABTest2GroupProperty(std::string_view group)
{
    QRVController::FlushCurrentUserInfo("afcampaign", group);
}

void AnalyticsController::SetFirstInstallVersionProperty(std::string_view version)
{
    QRVController::FlushCurrentUserInfo("_inst_ver", version);
}

void AnalyticsController::SetCurrentInstallVersionProperty(std::string_view version)
{
    QRVController::FlushCurrentUserInfo("_app_version", version);
}

void AnalyticsController::SetAfSourceProperty(std::string_view source)
{
    QRVController::FlushCurrentUserInfo("afsource", source);
}

void AnalyticsController::SetDeviceMemorySizeProperty(int value)
{
    QRVController::FlushCurrentUserInfo("_memory_size", value);
}

// Despite its name, this is the key under which the dashboards look for tablets.
void AnalyticsController::SetDeviceIsPadProperty(bool value)
{
    // Sent as the number 1 or 0, not as true or false.
    QRVController::FlushCurrentUserInfo("is_system_rooted", value ? 1 : 0);
}

// In seconds; QRVController::SendRunTime refreshes it with each report.
void AnalyticsController::SetTotalGameTimeProperty(int time)
{
    QRVController::FlushCurrentUserInfo("_active_duration", time);
}

}
