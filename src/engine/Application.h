#pragma once

#include "engine/core/Callback.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Unless EngineOptions::usesDesktop is set, these keep their made-up values, so a run is the same on every machine.
struct SystemFacts {
    std::string deviceModel = "Headless";
    std::string deviceUniqueId = "00000000000000000000000000000000";
    int memoryMegabytes = 4096;
    std::optional<bool> reachable = true; // Without a value the system is asked each time.
    std::optional<std::string> platform;  // Likewise.
};

// The program, and the machine around it.
class Application {
public:
    static const std::string& Version();
    static std::string_view Platform();

    static const std::string& ContentDirectory();
    static const std::string& DataDirectory();

    // A test may change them.
    static SystemFacts& System();

    // Whether any network is connected. No packet is sent to find out.
    static bool IsNetworkReachable();

    // Shows a web address in the player's browser. Any other kind of address is refused with an error in the log.
    static void OpenUrl(const std::string& url);
    static Signal<std::string>& UrlOpened();
};

}
