/*
 * Keeps one current set of identifiers, which InitIDs fills by copying the Android set. The
 * members are views, so the copy still points at the texts in the build settings.
 */
#include "sdk/startup/SDKID.h"

#include "BuildSettings.h"
#include "engine/core/Static.h"

namespace sdk {

// The header's extern declaration gives these constants external linkage, which constexpr alone
// would not. Members left out of a set stay empty.
constexpr SDKID SDKID_Android_Overseas{
    .ProjectId = settings::ProjectId,
    .BuglyId = settings::CrashReporterId,
    .AfDevKey = settings::AttributionKey,
    .AfAppId = settings::AttributionAppId,
    .QRVId = settings::AnalyticsId,
    .TpAppId = settings::AdAppId,
    .TpRewardVideoId = settings::AdVideoUnit,
    .TpInsertId = settings::AdInterstitialUnit,
    .TpBannerId = settings::AdBannerUnit,
    .TpSpId = settings::AdSplashUnit,
    .TpAdmobAppID = settings::AdSourceAppId,
};
constexpr SDKID SDKID_IOS_Overseas{.AfDevKey = settings::AttributionKey};
constexpr SDKID SDKID_IOS_Chinese{.AfDevKey = settings::AttributionKey};

const SDKID& SDKID::Current()
{
    return engine::Static<SDKID>();
}

void SDKID::InitIDs()
{
    engine::Static<SDKID>() = SDKID_Android_Overseas;
}

}
