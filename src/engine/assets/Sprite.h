#pragma once

#include "engine/assets/Texture.h"
#include "engine/core/Math.h"

namespace engine {

class Fields;

// One picture on a texture. The pixels around it continue its edges, so it can be filtered without a seam.
class Sprite final : public Asset {
public:
    static constexpr std::string_view Kind = "sprite";

    struct Borders {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;

        bool operator==(const Borders&) const = default;
    };

    void ReadFields(Fields& fields);

    // Where it lies around its pivot, in screen units with y up.
    Rect Bounds() const { return {-pivot, size - pivot}; }

    Ref<Texture> texture;
    Rect uv; // On the texture, from 0 to 1 with y down: `min` is the picture's top left corner.

    Vec2 size{0};  // In screen units, like the next two.
    Vec2 pivot{0}; // From its lower left corner.
    Borders slice;

    // Repeats sideways without a seam. It then fills a texture of its own from edge to edge.
    bool tiled = false;
};

}
