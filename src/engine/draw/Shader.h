#pragma once

#include "engine/core/Math.h"

namespace engine {

// The one shader. All that may differ between two quads travels in their vertices, so none of it ends a batch.
class Shader {
public:
    // Colours are premultiplied. A tint without alpha therefore adds its light to what lies below.
    struct Vertex {
        Vec2 position; // From -1 to 1 across the viewport.
        Vec2 uv;
        Color tint;
        Vec3 fill;      // Added wherever the picture covers.
        float grey = 0; // From 0 to 1.
        Vec2 ramp;      // Gain and bias for the texel, which turn a distance field into an edge.
    };

    Shader();
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // With the vertex buffer bound.
    void Use() const;

private:
    unsigned program;
};

}
