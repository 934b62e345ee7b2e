#pragma once

#include "framework/samples/Demo.h"

namespace framework {

// Loads the test screen in a task that looks once a frame whether the resource has arrived.
class Demo_Coroutine final : public Demo {
private:
    void OnStart() override;
    Task<> Initialize();
};

}
