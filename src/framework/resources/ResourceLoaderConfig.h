#pragma once

#include "framework/util/MonoSingleton.h"

namespace framework {

// Says where the game's assets come from, and gives the resource manager its turns in the frame.
class ResourceLoaderConfig final : public MonoSingleton<ResourceLoaderConfig> {
public:
    void ReadFields(Fields& fields) override;

    // From the loose files rather than the bundles. It is read once, at the first load.
    bool IsEditorLoadAsset = true;

private:
    void OnCreate() override { GetNode().survivesSceneLoads = true; }
    void Update() override;
    void LateUpdate() override;
};

}
