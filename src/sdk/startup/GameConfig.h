#pragma once

#include "framework/util/MonoSingleton.h"
#include "sdk/Prelude.h"

namespace sdk {

enum class RunMode { Debug, Release };

// The first thing in the start scene: decides how this run behaves, then starts the outside services.
class GameConfig final : public MonoSingleton<GameConfig> {
public:
    void ReadFields(Fields& fields) override;

    RunMode runMode = RunMode::Release;
    bool haveAd = true; // Always, in the release run mode.

private:
    void OnCreate() override;
    void AddDebugConsole() const;
    void AddSDKManager() const;
};

}
