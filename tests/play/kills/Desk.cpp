/*
 * Runs an Xvfb server and points this process's environment at it, so that programs spawned later
 * inherit the display, the data folder and the silent sound. DISPLAY can be set only once the
 * server has printed its number, so the constructor waits for that. Each click is an xdotool
 * process of its own.
 */
#include "play/kills/Desk.h"

#include "engine/core/Screen.h"
#include "engine/core/Strings.h"

#include <fstream>
#include <thread>

namespace kills {
namespace {

using namespace engine;
using namespace std::chrono_literals;

// The game's smallest window, which therefore fills the display.
constexpr int Width = 180;
constexpr int Height = 320;

}

// The folder is declared before the display, and so exists when the log in it is opened.
Desk::Desk()
    : display({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", Width, Height), "-nolisten", "tcp",
               "-noreset"},
              folder / "display.log")
{
    // It prints the number it has found free, perhaps among warnings.
    std::string number;
    WaitUntil("the display is up", [&] {
        for (const std::string& line : Split(TextOf(folder / "display.log"), '\n'))
            if (TryParse<int>(line))
                number = line;
        return !number.empty();
    });

    for (const char* name : {"WAYLAND_DISPLAY", "SHUTTERGUARD_CONFIG_HOST", "SHUTTERGUARD_EVENT_HOST"})
        unsetenv(name);
    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

void Desk::Click(Vec2 point) const
{
    // The game's y grows upwards, the display's downwards. With 1920 units on 320 pixels, y 480
    // becomes 80 from the bottom, which is 240 from the top.
    const Vec2 pixel = point * (Width / Screen::Width);
    Process mouse({"xdotool", "mousemove", std::to_string(FloorToInt(pixel.x)),
                   std::to_string(Height - FloorToInt(pixel.y)), "mousedown", "1", "mouseup", "1"},
                  folder / "mouse.log");
    if (mouse.Wait() != 0)
        throw Error("The mouse does not work: {}", TextOf(folder / "mouse.log"));
}

std::string TextOf(const std::string& path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WaitUntil(std::string_view what, const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    // The condition may throw, which ends the wait at once.
    for (; !condition(); std::this_thread::sleep_for(10ms))
        if (std::chrono::steady_clock::now() > deadline)
            throw Error("Gave up waiting until {}.", what);
}

}
