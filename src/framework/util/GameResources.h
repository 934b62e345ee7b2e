#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Fields.h"

#include <vector>

namespace framework {

// A list of sprites kept as one asset.
class GameResources final : public engine::Asset {
public:
    static constexpr std::string_view Kind = "resources";

    void ReadFields(engine::Fields& fields) { fields.Read("items", items); }

    std::vector<engine::Ref<engine::Sprite>> items;
};

}
