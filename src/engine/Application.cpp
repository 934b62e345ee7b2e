/*
 * Tells what the program runs on and opens web pages. The version and the folders come from the
 * engine's options; the other facts lie in one State, made on first use, and callers may change
 * them through System. A platform or reachability set there takes the place of what the machine
 * reports.
 */
#include "engine/Application.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/prefs/Prefs.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <random>
#include <thread>

namespace engine {
namespace {

const EngineOptions& Options()
{
    return Engine::Current().Options();
}

std::string DesktopModel()
{
    std::string model;
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
    return model.empty() ? "Desktop" : model;
}

// Drawn once for each installation: it is sent to services, so it must tell nothing about the machine.
std::string InstallationId()
{
    constexpr std::string_view Key = "DeviceUniqueId";
    if (Prefs::GetString(Key).empty()) {
        std::random_device dice;
        // Four 32-bit numbers, each padded to eight hex digits, give an id of 32 digits. It is
        // stored, so later calls read the same one.
        Prefs::SetString(Key, fmt::format("{:08x}{:08x}{:08x}{:08x}", dice(), dice(), dice(), dice()));
    }
    return Prefs::GetString(Key);
}

bool AnyInterfaceIsConnected()
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return true; // Not knowing is no reason to tell the player that the network is down.

    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // An interface counts when it has an IPv4 or IPv6 address, is running and is not the
        // loopback: with both flags set, the masked value differs from IFF_RUNNING.
        if ((family == AF_INET || family == AF_INET6) &&
            (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING)
            return true;
    }
    return false;
}

// No shell sees the address, and the game does not wait for the browser.
void LaunchBrowser(std::string url)
{
    std::string program = "xdg-open";
    // The argument list takes writable characters and ends with a null pointer, hence the strings
    // held by value.
    const std::array<char*, 3> arguments{program.data(), url.data(), nullptr};
    pid_t child = 0;
    // The detached thread only collects the child's exit status, so that no zombie process is
    // left.
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) == 0)
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    else
        Log::Warning("There is no browser to show {}.", url);
}

struct State {
    State()
    {
        // Without the desktop the facts keep their defaults, and no id is drawn or stored.
        if (Options().usesDesktop)
            facts = {DesktopModel(), InstallationId(), SDL_GetSystemRAM(), std::nullopt};
    }

    SystemFacts facts;
    Signal<std::string> urlOpened;
};

}

const std::string& Application::Version()
{
    return Options().version;
}

std::string_view Application::Platform()
{
    const std::optional<std::string>& platform = System().platform;
    return platform ? std::string_view(*platform) : SDL_GetPlatform();
}

const std::string& Application::ContentDirectory()
{
    return Options().contentDirectory;
}

const std::string& Application::DataDirectory()
{
    return Options().dataDirectory;
}

SystemFacts& Application::System()
{
    return Static<State>().facts;
}

bool Application::IsNetworkReachable()
{
    const std::optional<bool> given = System().reachable;
    return given ? *given : AnyInterfaceIsConnected();
}

void Application::OpenUrl(const std::string& url)
{
    // Other schemes and plain paths end here, before the signal and the browser.
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        return Log::Error("\"{}\" is no web address, and is not opened.", url);

    // Emitted without the desktop too, so listeners hear of each accepted address.
    UrlOpened().Emit(url);
    if (Options().usesDesktop)
        LaunchBrowser(url);
}

Signal<std::string>& Application::UrlOpened()
{
    return Static<State>().urlOpened;
}

}
