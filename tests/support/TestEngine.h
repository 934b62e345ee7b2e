#pragma once

#include "engine/Engine.h"
#include "support/LogWatch.h"

#include <cmath>

namespace support {

// An engine with an empty scene and no game, for what needs neither.
class TestEngine {
public:
    explicit TestEngine(engine::EngineOptions options = {}) : running(std::move(options)) {}

    void Step(int frames = 1)
    {
        for (int frame = 0; frame < frames; ++frame)
            running.Step(1.0 / frameRate);
    }

    void Advance(double seconds) { Step(static_cast<int>(std::lround(seconds * frameRate))); }

    int frameRate = 60;
    LogWatch log;
    engine::Engine running;
};

}
