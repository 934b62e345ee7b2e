/*
 * Sends the player's feedback, with a description of the device, to the event service.
 * UploadDeviceInfo picks the address, builds the body, signs it and hands it to NetworkController,
 * which reports the outcome through the callback. The project id, device id, time and body that
 * are signed must match what is sent. Without an event host nothing is sent, but the callback
 * still comes.
 */
#include "sdk/native/DeviceUtils.h"

#include "engine/Application.h"
#include "engine/core/GameThread.h"
#include "engine/core/Screen.h"
#include "framework/util/TimeUtils.h"
#include "sdk/config/ServiceAddress.h"
#include "sdk/native/CurrentBundleVersion.h"
#include "sdk/native/MD5Utils.h"
#include "sdk/startup/SDKID.h"

namespace sdk {
namespace {

constexpr int MegabytesPerGigabyte = 1024;

// The service expects the four members sorted by key, and those of the two records as they stand.
std::string FeedbackBody(int toggleType, std::string_view emailText, std::string_view dialogText)
{
    // The type joins a fixed 1 with the chosen toggle, so toggle 3 is sent as "1-3".
    const Json::Members eventInfo{{"projectChannel", DeviceUtils::GetProjectChannelSource()},
                                  {"projectVersion", CurrentBundleVersion::version()},
                                  {"type", fmt::format("1-{}", toggleType)},
                                  {"email", emailText},
                                  {"content", dialogText}};
    const Json::Members body{{"device", DeviceUtils::GetDeviceData()},
                             {"deviceNum", DeviceUtils::GetDeviceId()},
                             {"eventInfo", eventInfo},
                             {"projectId", SDKID::Current().ProjectId}};
    // Written once to a string, which is then both signed and sent. Writing it a second time in
    // another form would break the match with the signature.
    return Json(body).Write(HexCase::Upper);
}

}

void DeviceUtils::UploadDeviceInfo(int toggleType, std::string_view emailText, std::string_view dialogText,
                                   NetworkCompleteCallback completeCallback)
{
    const ServiceAddress address = ServiceAddress::OfEvents("/api/vorel/event/v1/submit");
    if (address.ForThisRun().empty()) {
        Log::Warning("The feedback is not sent: no event host is set.");
        // Posted and not called directly, so the callback does not run inside this call, before
        // the caller has gone on.
        return GameThread::Current().Post(Lifetime::Forever(), [completeCallback] { completeCallback(false, ""); });
    }

    const std::string body = FeedbackBody(toggleType, emailText, dialogText);
    // Read once, because the same time goes into the signature, the query and the header.
    const std::string time = TimeUtils::GetUTCTime();
    // Hashes the four parts joined by colons in this order, with the body last.
    const std::string signature =
        MD5Utils::GetMD5Hash(fmt::format("{}:{}:{}:{}", SDKID::Current().ProjectId, GetDeviceId(), time, body));
    NetworkController::PostRequest(fmt::format("{}?requestTime={}", address.ForThisRun(), time), body,
                                   {{"apiSign", signature}, {"requestTime", time}}, std::move(completeCallback));
}

Json DeviceUtils::GetDeviceData()
{
    return Json::Members{{"deviceType", GetDeviceType()},
                         {"deviceManu", GetDeviceManu()},
                         {"deviceBoard", GetDeviceBoard()},
                         {"deviceBrand", GetDeviceBrand()},
                         {"deviceModel", GetDeviceModel()},
                         {"height", Screen::PixelHeight()},
                         {"width", Screen::PixelWidth()},
                         {"buildVersion", CurrentBundleVersion::version()},
                         {"network", GetIsNetworkConnected() ? 1 : -1},
                         {"mem", GetDeviceMemory()},
                         {"country", GetCountry()},
                         {"language", GetSystemLanguage()},
                         {"provider", GetProvider()}};
}

bool DeviceUtils::GetIsNetworkConnected()
{
    // Any answer other than this one word counts as connected. GetDeviceData then reports 1, and
    // otherwise -1, not 0.
    return GetNetwork() != "notReachable";
}

int DeviceUtils::GetDeviceMemory()
{
    // Rounds up to whole gigabytes, since a system often reports a little less than is built in:
    // 5600 megabytes give 6623 / 1024 = 6, and exactly 4096 stay 4.
    return (Application::System().memoryMegabytes + MegabytesPerGigabyte - 1) / MegabytesPerGigabyte;
}

}
