/*
 * Turns each ad impression into revenue events. OnGlobalAdImpression reads the price and sends a
 * first event at once, then posts the rest to the game thread, where FirebaseRecvenueEvent sends
 * two more and adds the amount to a saved total. That total is read, raised and written back
 * without a lock, which relies on AddToTotal running on the game thread alone.
 */
#include "device/EventAnalytics.h"
#include "engine/core/GameThread.h"
#include "engine/core/Strings.h"
#include "engine/prefs/Prefs.h"
#include "sdk/ads/AdsController.h"
#include "sdk/ads/AdsTpPlatform.h"
#include "sdk/analytics/AnalyticsController.h"
#include "sdk/config/Parsing.h"

namespace sdk {
namespace {

using device::EventAnalytics;

// The price is for a thousand impressions, so a price of 5 makes one impression worth 0.005 USD.
constexpr float ImpressionsPerPrice = 1000;
constexpr float OneCent = 0.01f;
constexpr std::string_view UnreportedRevenueKey = "ads_revenue";

std::string AdUnitName(const Json& adInfo)
{
    const Json& isBidding = adInfo["isBiddingNetwork"];
    // No flag gives an empty name; a flag that is not true gives the name of the ad source.
    if (isBidding.IsNull())
        return "";
    return isBidding.AsBool() == true ? "Bidding" : TextOf(adInfo["adSourceName"]);
}

// The total is reported in steps of a cent or more.
void AddToTotal(float value)
{
    const float total = Prefs::GetFloat(UnreportedRevenueKey) + value;
    // With 0.007 saved, an ad worth 0.005 makes 0.012: the whole sum is sent and the saved total
    // returns to 0. Had the ad earned 0.001, the 0.008 would only be saved.
    const bool isDue = total >= OneCent;
    if (isDue)
        Service<EventAnalytics>().LogEvent("Total_Ads_Revenue_001",
                                           {{EventAnalytics::Currency, "USD"}, {EventAnalytics::Value, total}});
    Prefs::SetFloat(UnreportedRevenueKey, isDue ? 0 : total);

    Log::Info("This ad earned {} USD.", value);
    Log::Info("{} USD are not yet reported.", Prefs::GetFloat(UnreportedRevenueKey));
}

}

std::string_view AdsTpPlatform::GetAdType(std::string_view id) const
{
    if (id == rewardId)
        return "RewardVideo";
    if (id == insertId)
        return "Interstitial";
    if (id == bannerId)
        return "Banner";
    // An unknown id gives the text "Null", whereas AdTypeOf gives an empty text when there is no
    // id at all.
    return id == spId ? "Splash" : "Null";
}

std::string_view AdsTpPlatform::AdTypeOf(const Json& adInfo) const
{
    const Json& id = adInfo["tpAdUnitId"];
    return id.IsNull() ? "" : GetAdType(id.ToText());
}

float AdsTpPlatform::ObjectToFloat(const Json& obj2Float)
{
    const std::string text = TextOf(obj2Float);
    const std::string_view number = TrimNumber(text);

    // A number that a float cannot hold leaves the price at 0.
    float price = 0;
    // The number must be used up to its end to count. from_chars also accepts "inf" and "nan",
    // which the finite check turns into 0.
    if (std::from_chars(number.begin(), number.end(), price).ptr == number.end())
        return std::isfinite(price) ? price : 0;
    // Falls back on the leading digits: "12 USD" gives 12, and a text that starts with no digit
    // gives 0.
    return TryParse<float>(text.substr(0, text.find_first_not_of("0123456789"))).value_or(0);
}

// On the network's thread.
void AdsTpPlatform::OnGlobalAdImpression(const Json& adInfo) const
{
    if (adInfo.IsNull())
        return;

    const float price = ObjectToFloat(adInfo["ecpm"]);
    AnalyticsController::Event("ads_revenue",
                               {{"revenue", price / ImpressionsPerPrice}, {"adzcode", AdTypeOf(adInfo)}});
    // Price and adInfo are copied into the call, which may run after this method has returned.
    AdsController::MainThreadSyncContext().Post(life, [this, price, adInfo] { FirebaseRecvenueEvent(price, adInfo); });
}

void AdsTpPlatform::FirebaseRecvenueEvent(float price, const Json& adInfo) const
{
    const float value = price / ImpressionsPerPrice;
    const Json::Members parameters{
        {EventAnalytics::AdPlatform, "TradPlus"},
        {EventAnalytics::AdSource, TextOf(adInfo["adSourceName"])},
        {EventAnalytics::AdFormat, AdTypeOf(adInfo)},
        {EventAnalytics::AdUnitName, AdUnitName(adInfo)},
        {EventAnalytics::Currency, "USD"},
        {EventAnalytics::Value, value},
    };
    Service<EventAnalytics>().LogEvent(EventAnalytics::AdImpression, parameters);
    Service<EventAnalytics>().LogEvent("Ad_Impression_Revenue", parameters);
    AddToTotal(value);
}

}
