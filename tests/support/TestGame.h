#pragma once

#include "app/App.h"
#include "support/Finger.h"
#include "support/LogWatch.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace support {

class TempFolder;

struct GameOptions {
    float screenHeight = 1920;
    std::string language = "en"; // The system's: "en" or "zh".
    int frameRate = 60;
    std::uint64_t seed = 1;
    double unixTime = 1'750'000'000; // Where the calendar starts: a Sunday afternoon.
    app::Flavour flavour = app::Flavour::Release;
    bool recordsSound = false; // For Audio::TakeRecording.

    // Both run on a fresh engine before the game is launched on it. The first runs again at every restart, and is the
    // place to Provide fakes; the second runs once, and is the place to write a saved game.
    std::function<void()> beforeLaunch;
    std::function<void()> firstSave;
};

// The real game on the real content, with no window, a virtual clock and a data folder of its own. It has been
// launched when the constructor returns, and has not had a frame yet. Taps and drags come from Finger.
// Whatever cannot be done throws an Error, which fails a test; so does an error that stays unclaimed in `log`.
class TestGame : public Finger {
public:
    explicit TestGame(GameOptions gameOptions = {});
    ~TestGame() override;

    void Step(int frames = 1) override;
    void Advance(double seconds);

    // Steps until the condition holds, which may be at once. Only the second form takes running out of time calmly.
    void AdvanceUntil(const std::function<bool()>& condition, double limitSeconds = 30);
    bool TryAdvanceUntil(const std::function<bool()>& condition, double limitSeconds);

    // Waits for the target to appear and come free, as a player would, and taps it.
    void TapWhenReady(std::string_view path, double limitSeconds = 10);

    // Stops the game and starts it again on the same data. Every node, asset and static is new afterwards.
    // `meanwhile` runs between the two, when no file is open.
    void Restart(double awaySeconds = 0, const std::function<void()>& meanwhile = {});

    void Screenshot(const std::string& pngPath);

    engine::Engine& Running() const { return *running; }
    const std::string& DataDirectory() const;

    // A restart uses these as they are by then.
    GameOptions options;
    LogWatch log;

private:
    void Start(double unixTime, bool isFirst);

    std::unique_ptr<TempFolder> dataFolder;
    std::unique_ptr<engine::Engine> running;
    std::uint64_t starts = 0;
};

}
