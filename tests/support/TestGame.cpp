/*
 * Runs the game frame by frame on a virtual clock. Construction and Restart both go through Start,
 * which builds an engine on the same data folder, runs the callbacks from the options and launches
 * the app. Whatever lets time pass ends in Step, which turns a failure kept by the engine into a
 * thrown Error.
 */
#include "support/TestGame.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/host/Screenshot.h"
#include "support/ContentDirectory.h"
#include "support/TempFolder.h"

#include <cmath>

namespace support {

using namespace engine;

TestGame::TestGame(GameOptions gameOptions)
    : options(std::move(gameOptions)), dataFolder(std::make_unique<TempFolder>())
{
    Start(options.unixTime, true);
}

// Defined here because the header only declares TempFolder and Engine, and unique_ptr needs the
// whole types to delete them.
TestGame::~TestGame() = default;

const std::string& TestGame::DataDirectory() const
{
    return dataFolder->Path();
}

void TestGame::Start(double unixTime, bool isFirst)
{
    // With a seed of 1 the first start gets 1 and the next one 2, so a restart has a seed of its
    // own.
    running = std::make_unique<Engine>(EngineOptions{
        .contentDirectory = ContentDirectory(),
        .dataDirectory = DataDirectory(),
        .systemLanguage = options.language,
        .soundOutput = options.recordsSound ? SoundOutput::Recording : SoundOutput::None,
        .screenHeight = options.screenHeight,
        .pixelHeight = static_cast<int>(options.screenHeight),
        .seed = options.seed + starts++,
        .virtualUnixTime = unixTime,
    });
    if (options.beforeLaunch)
        options.beforeLaunch();
    if (isFirst && options.firstSave)
        options.firstSave();
    app::Launch(options.flavour);
}

void TestGame::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        running->Step(1.0 / options.frameRate);
        if (running->Failure())
            throw Error("The game has stopped: {}", *running->Failure());
    }
}

void TestGame::Advance(double seconds)
{
    // Rounded to whole frames: 0.3 s at 60 frames a second makes 18.
    Step(static_cast<int>(std::lround(seconds * options.frameRate)));
}

void TestGame::AdvanceUntil(const std::function<bool()>& condition, double limitSeconds)
{
    if (!TryAdvanceUntil(condition, limitSeconds))
        throw Error("What was waited for did not happen within {} s.", limitSeconds);
}

bool TestGame::TryAdvanceUntil(const std::function<bool()>& condition, double limitSeconds)
{
    // The condition is asked before each frame and once more after the last: 1 s at 60 frames a
    // second allows 60 steps and 61 looks.
    for (long framesLeft = std::lround(limitSeconds * options.frameRate); !condition(); Step())
        if (framesLeft-- <= 0)
            return false;
    return true;
}

void TestGame::TapWhenReady(std::string_view path, double limitSeconds)
{
    // A dialog that is still popping in would slip away between the press and the release.
    std::optional<Vec2> last;
    // Needs a tap point in two successive looks, less than one unit apart. A look without one
    // clears `last`.
    const auto standsStill = [&] {
        const Node* node = FindNode(path);
        const std::optional<Vec2> now = node ? TapPoint(*node) : std::nullopt;
        const std::optional<Vec2> before = std::exchange(last, now);
        return now && before && Length(*now - *before) < 1;
    };
    // Running out of time is no error yet: Tap still gets its try, even at a target that keeps
    // moving.
    TryAdvanceUntil(standsStill, limitSeconds);
    Tap(path);
}

void TestGame::Restart(double awaySeconds, const std::function<void()>& meanwhile)
{
    const double now = Time::UnixTime();
    // Assigning the new engine in Start would build it while the old one still lived, so the old
    // one goes first.
    running.reset();
    if (meanwhile)
        meanwhile();
    Start(now + awaySeconds, false);
}

void TestGame::Screenshot(const std::string& pngPath)
{
    SaveScreenshot(pngPath);
}

}
