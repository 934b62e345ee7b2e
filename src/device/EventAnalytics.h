#pragma once

#include "device/Prelude.h"
#include "engine/data/Json.h"

namespace device {

// The outside analytics service that hears of ad revenue.
class EventAnalytics {
public:
    // The service's own names for an ad that was shown, and for its parameters.
    static constexpr const char* AdImpression = "ad_impression";
    static constexpr const char* AdPlatform = "ad_platform";
    static constexpr const char* AdSource = "ad_source";
    static constexpr const char* AdFormat = "ad_format";
    static constexpr const char* AdUnitName = "ad_unit_name";
    static constexpr const char* Currency = "currency";
    static constexpr const char* Value = "value";

    virtual ~EventAnalytics() = default;

    // Events are dropped until it is.
    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    virtual void LogEvent(std::string_view name, const Json::Members& parameters) = 0;
};

}
