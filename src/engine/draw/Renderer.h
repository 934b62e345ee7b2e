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

// What the last frame took. A frame is whole: what it cannot draw at once it either waits for, or, for an opening
// such as a dialog, holds back whole.
struct DrawCounts {
    int drawCalls = 0;
    int quads = 0;
    int awaited = 0; // Sheets and letters that the frame waited for.
    int held = 0;    // Openings held back until all of their pictures can be drawn.
    int leftOut = 0; // Pictures that could not be drawn at all.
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

    // Whether an opening waits for its pictures rather than be held back. A picture of the screen must show it, and
    // the first frame that a window shows is the first frame of the game.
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
