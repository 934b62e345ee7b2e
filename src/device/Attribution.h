#pragma once

#include "device/Prelude.h"
#include "engine/data/Json.h"

namespace device {

// Hears the attribution service's results, on the game thread. The data are JSON texts.
class ConversionReceiver {
public:
    virtual ~ConversionReceiver() = default;

    virtual void onConversionDataSuccess(std::string_view conversionData) = 0;
    virtual void onConversionDataFail(std::string_view error) = 0;
    virtual void onAppOpenAttribution(std::string_view attributionData) = 0;
    virtual void onAppOpenAttributionFailure(std::string_view error) = 0;
};

// Finds out what brought the player to the game, and is told how far they get.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void SetDebugLog(bool isOn) = 0;
    virtual std::string StandardHost() const = 0;
    virtual void SetHost(std::string_view prefix, std::string_view host) = 0;

    // The results go to the ConversionReceiver on that node, if there is one.
    virtual void Initialize(std::string_view devKey, std::string_view appId, Ref<Node> receiver) = 0;
    virtual void Start() = 0;

    virtual void SendEvent(std::string_view name, const Json::Members& values) = 0;
    virtual void WriteLog(std::string_view tag, std::string_view text) = 0;

    // Empty for a text that is no map.
    virtual Json::Members ParseCallback(std::string_view text) const = 0;
};

}
