#include "engine/host/WindowHost.h"

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/Audio.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Surface.h"
#include "engine/host/Folders.h"
#include "engine/host/GlWindow.h"
#include "engine/host/LeakCheck.h"
#include "engine/host/WindowInput.h"

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

namespace engine {
namespace {

using WallClock = std::chrono::steady_clock;

constexpr int MinimisedFrameRate = 5;

void PrintLine(LogLevel level, std::string_view line)
{
    const char* label = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", label, static_cast<int>(line.size()), line.data());
}

void SetHints()
{
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    // A small window that is left open for hours should not take over the desktop.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

// Sheets of pictures are decoded, used and dropped. Left to itself, glibc would keep their megabytes for good.
void ReturnLargeBlocksWhenFreed()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
}

std::string SystemLanguage()
{
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : "en";
}

// For measuring from outside: with SHUTTERGUARD_FRAME_LOG naming a file, each frame shown adds a line of the wall
// clock's seconds and what the frame waited for, held back and left out.
class FrameLog {
public:
    FrameLog()
    {
        if (const char* path = std::getenv("SHUTTERGUARD_FRAME_LOG"); path && *path)
            file = std::fopen(path, "a");
    }
    ~FrameLog()
    {
        if (file)
            std::fclose(file);
    }
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    void Note(const DrawCounts& counts)
    {
        if (!file)
            return;
        const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        std::fprintf(file, "%.6f %d %d %d\n", now, counts.awaited, counts.held, counts.leftOut);
        std::fflush(file);
    }

private:
    std::FILE* file = nullptr;
};

EngineOptions OptionsFor(const WindowGame& game, const GlWindow& window, const DataFolder& data)
{
    const auto [width, height] = window.Pixels();
    std::random_device entropy;
    return {.contentDirectory = FindContentDirectory(game.programName),
            .dataDirectory = data.Path(),
            .version = game.version,
            .systemLanguage = SystemLanguage(),
            .soundOutput = SoundOutput::Device,
            .usesDesktop = true,
            .screenHeight = Screen::Width * static_cast<float>(height) / static_cast<float>(width),
            .pixelWidth = width,
            .pixelHeight = height,
            .seed = std::uniform_int_distribution<std::uint64_t>()(entropy)};
}

class WindowHost {
public:
    WindowHost(const WindowGame& game, const DataFolder& data)
        : window(GlWindow::Kind::Desktop, game.title.c_str()), input(window, game.takesKeys),
          engine(OptionsFor(game, window, data))
    {
        SetIcon(Assets::Need<Sprite>(game.icon));
        SDL_SetWindowMinimumSize(window.Handle(), 180, 320);
        SDL_GL_SetSwapInterval(1);

        // The sound device opens before the game's first sound, and while the log still says why there is none.
        Audio::Current();
        renderer.SetPatient(true);
        game.launch();
        SDL_ShowWindow(window.Handle());
    }

    void Run()
    {
        while (!closing && !engine.Failure()) {
            HandleEvents();
            Step();
            if (!minimised)
                Draw();
            Sleep();
        }
        if (engine.Failure())
            throw FatalError(*engine.Failure());

        // As on a phone, the game loses focus before it ends, and what it saves then is committed.
        SetMinimised(true);
        Step();
    }

private:
    void SetIcon(const Sprite& sprite) const
    {
        const Bitmap icon = Bitmap::FromPng(*sprite.texture->png).Cropped(sprite.uv);
        SDL_SetWindowIcon(window.Handle(), ViewAsSurface(icon).get());
    }

    void HandleEvents()
    {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            closing |= event.type == SDL_QUIT;
            input.Handle(event);
        }
        SetMinimised((SDL_GetWindowFlags(window.Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0);
        WindowInput::FollowTyping();
    }

    void SetMinimised(bool value)
    {
        if (std::exchange(minimised, value) != value)
            value ? engine.LoseFocus() : engine.RegainFocus();
    }

    void Step()
    {
        const WallClock::time_point now = WallClock::now();
        engine.Step(std::chrono::duration<double>(now - std::exchange(lastStep, now)).count());
    }

    void Draw()
    {
        const auto [width, height] = window.Pixels();
        const DrawCounts counts = renderer.DrawFrame(Viewport::Letterboxed(width, height));
        SDL_GL_SwapWindow(window.Handle());
        frameLog.Note(counts);

        // The window's first frame is whole, and the later ones are on time.
        renderer.SetPatient(false);
    }

    // Where the swap has waited for the display, nothing is left to sleep. A late frame is not made up for.
    void Sleep()
    {
        const int rate = minimised ? MinimisedFrameRate : std::max(engine.TargetFrameRate(), 1);
        nextFrame = std::max(nextFrame + WallClock::duration(std::chrono::seconds(1)) / rate, WallClock::now());
        std::this_thread::sleep_until(nextFrame);
    }

    GlWindow window;
    [[maybe_unused]] LeakCheck leakCheck;
    WindowInput input;
    Engine engine;
    Renderer renderer;
    FrameLog frameLog;

    WallClock::time_point lastStep = WallClock::now();
    WallClock::time_point nextFrame = lastStep;
    bool minimised = false;
    bool closing = false;
};

}

int RunInWindow(const WindowGame& game)
{
    const Log::Listener printer(PrintLine);
    try {
        const DataFolder data(game.programName);
        SetHints();
        ReturnLargeBlocksWhenFreed();
        WindowHost(game, data).Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s cannot run. %s\n", game.title.c_str(), failure.what());
        return EXIT_FAILURE;
    }
}

}
