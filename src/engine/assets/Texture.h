#pragma once

#include "engine/assets/Asset.h"

#include <memory>

namespace engine {

// A sheet of pixels. It stays a PNG file until the renderer first draws it, so a game without a window decodes nothing.
class Texture final : public Asset {
public:
    static constexpr std::string_view Kind = "texture";

    std::shared_ptr<const std::string> png; // RGBA, not premultiplied.
    int width = 0;
    int height = 0;
};

}
