#pragma once

#include "framework/resources/AResource.h"

namespace framework::inline ResourceFramework {

// An asset that is read at once from the loose files, with no bundle and no tables.
class EditorResource final : public AResource {
public:
    void Load() override;
    void UnLoad() override { Clear(); }
    void LoadAsset() override;

private:
    Asset* LoadSprite() override;
};

}
