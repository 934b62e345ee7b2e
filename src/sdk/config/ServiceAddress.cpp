/*
 * Builds the full addresses of the web services from a host and a path. Both variants are made at
 * once, and the run mode picks one only when ForThisRun is called.
 */
#include "sdk/config/ServiceAddress.h"

#include "BuildSettings.h"
#include "engine/Engine.h"
#include "sdk/startup/GameConfig.h"

#include <cstdlib>

namespace sdk {
namespace {

std::string Url(const char* variable, std::string_view builtInHost, std::string_view path)
{
    // Tests and bots are no players, and stay away from the services that the build is made for.
    std::string_view host = Engine::Current().Options().usesDesktop ? builtInHost : "";
    // A variable that is set wins even when it is empty, which switches the service off. It also
    // counts where the built-in host is left out.
    if (const char* given = std::getenv(variable))
        host = given;
    // The paths bring their own leading slash.
    if (host.ends_with('/'))
        host.remove_suffix(1);
    return host.empty() ? "" : fmt::format("{}{}", host, path);
}

}

ServiceAddress ServiceAddress::OfConfig(std::string_view path)
{
    constexpr const char* Variable = "SHUTTERGUARD_CONFIG_HOST";
    // With the variable set, both addresses are the same.
    return {Url(Variable, settings::TestConfigHost, path), Url(Variable, settings::ConfigHost, path)};
}

ServiceAddress ServiceAddress::OfEvents(std::string_view path)
{
    constexpr const char* Variable = "SHUTTERGUARD_EVENT_HOST";
    return {Url(Variable, settings::TestEventHost, path), Url(Variable, settings::EventHost, path)};
}

const std::string& ServiceAddress::ForThisRun() const
{
    return GameConfig::Instance().runMode == RunMode::Debug ? debugUrl : releaseUrl;
}

}
