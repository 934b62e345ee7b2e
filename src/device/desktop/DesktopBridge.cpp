/*
 * Answers questions about the phone from Linux system files, the environment and the engine's own
 * settings, and turns requests to the phone into log lines. The files and the locale variables are
 * read only when the engine's options say that it uses the desktop; otherwise those answers are
 * empty.
 */
#include "device/desktop/DesktopBridge.h"

#include "device/Prelude.h"
#include "engine/Application.h"
#include "engine/Engine.h"

#include <cstdlib>
#include <fstream>

namespace device {
namespace {

constexpr std::string_view TabletChassis = "30";

bool UsesDesktop()
{
    return Engine::Current().Options().usesDesktop;
}

// Empty where the system does not tell.
std::string SystemFact(const char* path)
{
    // A file that is missing or cannot be read leaves this empty.
    std::string line;
    if (UsesDesktop())
        std::getline(std::ifstream(path), line);
    return line;
}

// Such as "en_GB.UTF-8".
std::string_view Locale()
{
    // The first variable that is set and not empty wins, so LC_ALL=fr_FR beats LANG=en_GB.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return "";
}

}

void DesktopBridge::DoVibrator(int milliseconds)
{
    Log::Info("The phone vibrates for {} ms.", milliseconds);
}

void DesktopBridge::IsPlayingRewardAdOrInsertAd(bool isPlaying)
{
    Log::Info("A full-screen ad is {}.", isPlaying ? "playing" : "not playing");
}

std::string DesktopBridge::GetDeviceId() const
{
    return Application::System().deviceUniqueId;
}

std::string DesktopBridge::GetDeviceManu() const
{
    return SystemFact("/sys/class/dmi/id/sys_vendor");
}

std::string DesktopBridge::GetDeviceBoard() const
{
    return SystemFact("/sys/class/dmi/id/board_name");
}

std::string DesktopBridge::GetPhoneBrand() const
{
    return SystemFact("/sys/class/dmi/id/product_family");
}

std::string DesktopBridge::GetPhoneModel() const
{
    return Application::System().deviceModel;
}

std::string DesktopBridge::GetBuildVersion() const
{
    return SystemFact("/proc/sys/kernel/osrelease");
}

bool DesktopBridge::IsTablet() const
{
    // Compared as text, since the fact comes as a line; an empty one means no tablet.
    return SystemFact("/sys/class/dmi/id/chassis_type") == TabletChassis;
}

std::string DesktopBridge::GetNetwork() const
{
    return Application::IsNetworkReachable() ? "reachable" : "notReachable";
}

std::string DesktopBridge::GetCountry() const
{
    const std::string_view locale = UsesDesktop() ? Locale() : "";
    // In "en_GB.UTF-8" the separator is at 2, so the two letters from 3 on give "GB". A locale
    // such as "C" has none and gives an empty country.
    const std::size_t separator = locale.find('_');
    return separator == std::string_view::npos ? "" : std::string(locale.substr(separator + 1, 2));
}

std::string DesktopBridge::GetLanguage() const
{
    return Engine::Current().Options().systemLanguage;
}

}
