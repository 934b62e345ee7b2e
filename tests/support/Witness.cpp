/*
 * Collects the sounds played and the analytics events sent in two lists, which Heard and Reported
 * count. The constructor subscribes to the current Audio and provides an analytics object that
 * passes events on, so an engine must be running by then.
 */
#include "support/Witness.h"

#include "device/InHouseAnalytics.h"
#include "engine/audio/Audio.h"
#include "engine/core/Static.h"

namespace support {

using namespace engine;

namespace {

class ListeningAnalytics final : public device::InHouseAnalytics {
public:
    Callback<std::string_view, std::string_view> hear;

    void OnNewEvent(std::string_view eventId, std::optional<std::string_view> jsonProperties) override
    {
        hear(eventId, jsonProperties.value_or(""));
    }
    void SetUserProperty(std::string_view, std::string_view) override {}
    void FlushCurrentUserInfo(std::string_view) override {}
    std::string GetOnlineParamByKey(std::string_view) override { return ""; }
};

}

Witness::Witness()
{
    Audio::Current().played.Add({this, [this](const std::string& sound) { sounds.push_back(sound); }});

    auto analytics = std::make_unique<ListeningAnalytics>();
    // The views are copied into strings, so the list does not depend on the sender's text.
    analytics->hear = {this, [this](std::string_view name, std::string_view json) { events.emplace_back(name, json); }};
    Provide<device::InHouseAnalytics>(std::move(analytics));
}

int Witness::Heard(std::string_view sound) const
{
    return static_cast<int>(std::ranges::count(sounds, sound));
}

int Witness::Reported(std::string_view event, std::string_view text) const
{
    // The name must match in full, while the text may stand anywhere in the raw JSON, even inside
    // a longer value.
    return static_cast<int>(std::ranges::count_if(events, [&](const auto& sent) {
        return sent.first == event && sent.second.find(text) != std::string::npos;
    }));
}

}
