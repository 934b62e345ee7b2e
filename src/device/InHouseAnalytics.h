#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace device {

// The plug-in of our own analytics service. Events may come from any thread.
class InHouseAnalytics {
public:
    virtual ~InHouseAnalytics() = default;

    virtual void OnNewEvent(std::string_view eventId, std::optional<std::string_view> jsonProperties) = 0;
    virtual void SetUserProperty(std::string_view key, std::string_view value) = 0;
    virtual void FlushCurrentUserInfo(std::string_view jsonProperties) = 0;
    virtual std::string GetOnlineParamByKey(std::string_view key) = 0;
};

}
