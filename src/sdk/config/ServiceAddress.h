#pragma once

#include <string>
#include <string_view>

namespace sdk {

// A path on one of the game's web services: on its test host and on its production host. Either is empty while its
// host is not set. Hosts are settings of the build, which the environment variable of the service overrides.
struct ServiceAddress {
    static ServiceAddress OfConfig(std::string_view path); // SHUTTERGUARD_CONFIG_HOST
    static ServiceAddress OfEvents(std::string_view path); // SHUTTERGUARD_EVENT_HOST

    // By the run mode.
    const std::string& ForThisRun() const;

    std::string debugUrl;
    std::string releaseUrl;
};

}
