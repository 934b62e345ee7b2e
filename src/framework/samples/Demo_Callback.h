#pragma once

#include "framework/samples/Demo.h"

namespace framework {

// Loads the test screen through callbacks.
class Demo_Callback final : public Demo {
private:
    void OnStart() override;
    void OnRootLoaded(Ref<IResource> root);
};

}
