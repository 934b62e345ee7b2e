#pragma once

#include "engine/data/Json.h"
#include "sdk/Prelude.h"

namespace sdk {

// The bridge to our own analytics. It stamps each event with the player's day counters, and reports the life of the
// app: its starts, the time played, going to the background and coming back. What is sent before Init is dropped.
class QRVController {
public:
    static void Init();

    // Once Init has run, any thread may send events.
    static void OnNewEvent(std::string_view eventName, std::string_view key, Json value);
    static void OnNewEvent(std::string_view eventName, Json::Members dic = {});

    static void FlushCurrentUserInfo(std::string_view key, Json value);
    static void SetProperty(std::string_view key, std::string_view value);

    static void OnFocus(bool isFocus);

private:
    static void InitUserLife();
    static void InitUserDay();
    static void InitTimer();
    static void CheckCurrentVersion();
    static void SendAppOpen();
    static void CalculateOnLineTime();
    static void SendRunTime();
};

}
