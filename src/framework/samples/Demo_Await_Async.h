#pragma once

#include "framework/samples/Demo.h"

namespace framework {

// Loads a cube at once when it starts, and the test screen through awaiters when it is asked to.
class Demo_Await_Async final : public Demo {
public:
    Task<> Initialize();

private:
    std::string GetPlatform() const override { return "Android"; }
    void OnStart() override;
};

}
