/*
 * Passes analytics calls to the Android plug-in and leaves a log line at each stage. The editor
 * platform stops at the log. The Android platform first calls the editor version of the same
 * method, then a static wrapper that logs again and calls the device service, so one call there
 * leaves two log lines, the tagged one first. No state is kept here between calls.
 */
#include "sdk/analytics/QRVPlatforms.h"

#include "device/InHouseAnalytics.h"
#include "sdk/Prelude.h"

namespace sdk {
namespace {

constexpr std::string_view Tag = "[----打点测试----]"; // Testing the tracking points.

// Looks the service up anew at each call, so nothing here holds on to a reference.
device::InHouseAnalytics& javaClass()
{
    return Service<device::InHouseAnalytics>();
}

}

std::string QRVEditorPlatform::GetOnlineParamsByKey(std::string_view key)
{
    Log::Info("{} GetOnlineParamsByKey：key=[{}] ", Tag, key);
    // There is no plug-in to ask, so a key reads as empty, just as in the base class.
    return "";
}

void QRVEditorPlatform::OnNewEvent(std::string_view eventId, std::string_view jsonProperties)
{
    Log::Info("{}  事件名：eventId=[{}]      属性=[{}]", Tag, eventId, jsonProperties); // Its name and properties.
}

void QRVEditorPlatform::SetUserProperty(std::string_view key, std::string_view value)
{
    Log::Info("{}  SetUserProperty:key=[{}] value=[{}]", Tag, key, value);
}

void QRVEditorPlatform::FlushCurrentUserInfo(std::string_view json)
{
    Log::Info("{}  FlushCurrentUserInfo:json=[{}]", Tag, json);
}

std::string QRVAndroidPlatform::GetOnlineParamsByKey(std::string_view key)
{
    // Called for its log line alone: the empty string it returns is dropped, and the plug-in gives
    // the answer.
    QRVEditorPlatform::GetOnlineParamsByKey(key);
    return QRVAndroidSDK::GetOnlineParamsByKey(key);
}

void QRVAndroidPlatform::OnNewEvent(std::string_view eventId, std::string_view jsonProperties)
{
    QRVEditorPlatform::OnNewEvent(eventId, jsonProperties);
    QRVAndroidSDK::OnNewEvent(eventId, jsonProperties);
}

void QRVAndroidPlatform::SetUserProperty(std::string_view key, std::string_view value)
{
    QRVEditorPlatform::SetUserProperty(key, value);
    QRVAndroidSDK::SetUserProperty(key, value);
}

void QRVAndroidPlatform::FlushCurrentUserInfo(std::string_view json)
{
    QRVEditorPlatform::FlushCurrentUserInfo(json);
    QRVAndroidSDK::FlushCurrentUserInfo(json);
}

std::string QRVAndroidSDK::GetOnlineParamsByKey(std::string_view key)
{
    Log::Info("AndroidCall_GetOnlineParamsByKey");
    return javaClass().GetOnlineParamByKey(key);
}

void QRVAndroidSDK::OnNewEvent(std::string_view eventId, std::string_view jsonProperties)
{
    Log::Info("AndroidCall_OnNewEvent(eventId:{},jsonProperties:{})", eventId, jsonProperties);
    javaClass().OnNewEvent(eventId, jsonProperties);
}

void QRVAndroidSDK::OnNewEvent(std::string_view eventId)
{
    Log::Info("AndroidCall_OnNewEvent(eventId:{})", eventId);
    // nullopt tells the plug-in that the event has no properties at all, which differs from
    // passing an empty text.
    javaClass().OnNewEvent(eventId, std::nullopt);
}

void QRVAndroidSDK::SetUserProperty(std::string_view key, std::string_view value)
{
    Log::Info("AndroidCall_SetUserProperty(key:{},value:{})", key, value);
    javaClass().SetUserProperty(key, value);
}

void QRVAndroidSDK::FlushCurrentUserInfo(std::string_view jsonProperties)
{
    Log::Info("AndroidCall_FlushCurrentUserInfo(jsonProperties:{})", jsonProperties);
    javaClass().FlushCurrentUserInfo(jsonProperties);
}

}
