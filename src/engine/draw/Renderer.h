#pragma once

#include "engine/draw/Atlas.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Shader.h"

namespace engine {

// The pixels that show the screen, from the bottom left of the target.
struct Viewport {
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;

    // The largest one of the screen's aspect, centred in a target of that size.
    static Viewport Letterboxed(int targetWidth, int targetHeight);

    bool operator==(const Viewport&) const = default;
};

// What the last frame took.
struct DrawCounts {
    int drawCalls = 0;
    int quads = 0;
};

// Draws the running engine's scene with the current GL context: the world, and then the interface. It hears what
// DrawAhead foresees, and readies it between frames.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    DrawCounts DrawFrame(const Viewport& viewport);

    // Whether a frame waits for the sheets of its pictures, rather than leave out the few that are not yet ready.
    // A picture of the screen must be whole, and so must the first frame that a window shows.
    void SetPatient(bool value)
    {
        patient = value;
        atlas.SetPatient(value);
    }

private:
    void Begin(const Viewport& viewport);
    void Add(const Quad& quad);
    Atlas::Place PlaceOf(const Quad& quad);
    void Flush();

    Shader shader;
    Atlas atlas;
    Painter painter;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;

    std::vector<Shader::Vertex> batch;
    unsigned batchTexture = 0;
    bool batchIsOpaque = false;

    Vec2 screenSize{0};
    float pixelsPerUnit = 1;
    bool patient = false;
    DrawCounts counts;
};

}
