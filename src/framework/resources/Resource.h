#pragma once

#include "framework/resources/AResource.h"

namespace framework::inline ResourceFramework {

// An asset that is read from its bundle at once.
class Resource final : public AResource {
public:
    void Load() override;
    void LoadAsset() override;
};

}
