#pragma once

#include "framework/resources/IResource.h"

namespace framework::inline ResourceFramework {

// Gives one reference back when its node is destroyed.
class AutoUnload final : public Component {
public:
    Ref<IResource> resource;

private:
    void OnDestroy() override;
};

}
