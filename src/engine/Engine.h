#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

enum class SoundOutput {
    None,      // Sounds are accounted for, but nothing is decoded or mixed.
    Device,    // The speakers, if there are any.
    Recording, // Mixed frame by frame, for Audio::TakeRecording.
};

// All that a host decides, and that a test may therefore set.
struct EngineOptions {
    std::string contentDirectory; // What the content compiler wrote.
    std::string dataDirectory;    // Where progress is saved.
    std::string version = "1.0.0";
    std::string systemLanguage = "en";

    SoundOutput soundOutput = SoundOutput::None;
    bool usesDesktop = false; // Whether Application asks the real machine and opens the real browser.

    float screenHeight = 1920;
    int pixelWidth = 1080;
    int pixelHeight = 1920;

    std::uint64_t seed = 0;

    // When set, the calendar starts there and moves only with the frames.
    std::optional<double> virtualUnixTime;
};

// The running game: one at a time, and any number one after another. A host makes it and steps it.
class Engine {
public:
    explicit Engine(EngineOptions engineOptions);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();

    const EngineOptions& Options() const { return options; }

    // One frame, all but the drawing.
    void Step(double realSeconds);

    // The game pauses while anyone holds it without focus: a minimised window, a full-screen ad.
    // Pointer events and posted steps go on. Each LoseFocus is answered by one RegainFocus.
    bool HasFocus() const { return focusLosses == 0; }
    void LoseFocus();
    void RegainFocus();

    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

    // Asks the host to stop with this message. The first failure is the one that is kept.
    void Fail(std::string message);
    const std::optional<std::string>& Failure() const { return failure; }

private:
    EngineOptions options;
    std::optional<std::string> failure;
    int focusLosses = 0;
    int targetFrameRate = 60;
};

}
