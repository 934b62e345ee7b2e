#pragma once

#include <string_view>

namespace sdk {

// The game's identifiers with the outside services. Their values are settings of the build: see cmake/Services.cmake.
struct SDKID {
    // All empty until InitIDs has run.
    static const SDKID& Current();
    static void InitIDs();

    std::string_view ProjectId; // On our own web services.
    std::string_view BuglyId;   // With the crash reporter.
    std::string_view AfDevKey;  // With the attribution service, as is the next. Never log it.
    std::string_view AfAppId;
    std::string_view QRVId;   // With our own analytics.
    std::string_view TpAppId; // With the ad network, followed by its four ad units.
    std::string_view TpRewardVideoId;
    std::string_view TpInsertId;
    std::string_view TpBannerId;
    std::string_view TpSpId;
    std::string_view TpAdmobAppID; // With a network behind that one.
};

extern const SDKID SDKID_Android_Overseas;
extern const SDKID SDKID_IOS_Overseas;
extern const SDKID SDKID_IOS_Chinese;

struct SDKLastPlatform {
    static constexpr std::string_view platform = "SDKID_Android_Overseas";
};

}
