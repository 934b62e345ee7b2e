/*
 * Draws a frame by recording all of it in the painter first and then turning the quads into
 * batches of vertices for GL. Add finds each quad's place in the atlas, shades its corners and
 * appends them to the batch. Flush sends the batch whenever the texture or the blending changes,
 * the batch is full, or the atlas is about to be rearranged. Quads are taken strictly in recorded
 * order, since later ones lie on top.
 */
#include "engine/draw/Renderer.h"

#include "engine/core/Error.h"
#include "engine/core/Screen.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawAhead.h"
#include "engine/draw/Drawable.h"
#include "engine/draw/Fonts.h"
#include "engine/ui/Canvas.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

// Indices are 16 bits wide. With four vertices to a quad the highest is 16383, well within their
// range of 65535.
constexpr std::size_t QuadsPerBatch = 4096;

// Each step of emission above 1 brightens by this share, and lifts the dark tones by as much of white.
constexpr float GlowGain = 0.15f;
constexpr float GlowLift = 0.08f;

std::vector<GLushort> QuadIndices()
{
    // Both triangles share the diagonal from corner 0 to corner 2: quad 1 gets 4, 5, 6 and 4, 6,
    // 7. When the last corner is repeated, the second triangle has no area and draws nothing.
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < QuadsPerBatch; ++quad)
        for (const std::size_t corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    return indices;
}

// Puts the edge of a glyph where its swell asks, and makes it one pixel soft whatever the size.
Vec2 GlyphRamp(float swell, float pixelsPerFontSize)
{
    const float gain = Fonts::FieldDepth * pixelsPerFontSize;
    // Without swell, a texel at EdgeValue comes out as 0.5, half covered. The bias is held at 0 or
    // below so that a texel of 0, far from the letter, stays empty however large the swell.
    return {gain, std::min(0.5f + swell * pixelsPerFontSize - Fonts::EdgeValue * gain, 0.0f)};
}

// What the four corners of a quad have in common.
Shader::Vertex Shading(const Quad& quad, float pixelsPerUnit)
{
    const auto& [color, material, additive] = quad.brush;
    const float alpha = std::min(color.a, 1.0f);
    // Emission 3 gives a glow of 2, which multiplies the tint by 1.3 and adds 0.16 of white. Below
    // 1 the glow is negative and darkens instead.
    const float glow = material.emission - 1;
    const Vec3 tint = Vec3(color.r, color.g, color.b) * (alpha * (1 - material.fillPhase) * (1 + glow * GlowGain));
    const Vec3 fill = Vec3(material.fillColor.r, material.fillColor.g, material.fillColor.b) * material.fillPhase;
    return {.tint = {tint.x, tint.y, tint.z, additive ? 0 : alpha},
            .fill = (fill + glow * GlowLift) * alpha,
            .grey = material.grey,
            .ramp = quad.glyph ? GlyphRamp(quad.glyphSwell, quad.scale * pixelsPerUnit) : Vec2(1, 0)};
}

void ClearTo(Color color)
{
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}

Viewport Viewport::Letterboxed(int targetWidth, int targetHeight)
{
    // The smaller ratio lets both sides fit, and what is left over is split between the two bars.
    // Width and height stay at least 1, so pixelsPerUnit is not zero even for an empty target.
    const float scale =
        std::min(static_cast<float>(targetWidth) / Screen::Width, static_cast<float>(targetHeight) / Screen::Height());
    const int width = std::max(static_cast<int>(std::lround(Screen::Width * scale)), 1);
    const int height = std::max(static_cast<int>(std::lround(Screen::Height() * scale)), 1);
    return {(targetWidth - width) / 2, (targetHeight - height) / 2, width, height};
}

Renderer::Renderer()
{
    DrawAhead::Listen(&atlas);
    const std::vector<GLushort> indices = QuadIndices();
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
}

Renderer::~Renderer()
{
    // The atlas is destroyed after this body, so DrawAhead must let go of it first.
    DrawAhead::Listen(nullptr);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

DrawCounts Renderer::DrawFrame(const Viewport& viewport)
{
    screenSize = {Screen::Width, Screen::Height()};
    pixelsPerUnit = static_cast<float>(viewport.width) / Screen::Width;
    counts = {};
    atlas.BeginFrame(pixelsPerUnit);

    painter.Clear();
    DrawWorld(painter);
    Canvas::DrawAll(painter);
    counts.held = DrawAhead::TakeNotReady();

    Begin(viewport);
    // The quads are all recorded by now, so the atlas can see everything the frame needs before
    // the first is drawn.
    counts.awaited = atlas.AwaitSheets(painter.Quads(), pixelsPerUnit);
    for (const Quad& quad : painter.Quads())
        if (!Guarded([&] { Add(quad); }))
            ++counts.leftOut;
    // Add flushes only when something changes, so the last batch is still pending here.
    Flush();
    DrawAhead::HandTo(atlas);
    atlas.EndFrame(pixelsPerUnit);
    return counts;
}

void Renderer::Begin(const Viewport& viewport)
{
    constexpr Color Black{0, 0, 0, 1};
    // glClear ignores the viewport but obeys the scissor, so the bars are cleared first and then
    // the picture's area alone. The test is switched off again, or it would also limit the next
    // frame's clearing of the bars.
    if (viewport.left > 0 || viewport.bottom > 0) {
        ClearTo(Black);
        glScissor(viewport.left, viewport.bottom, viewport.width, viewport.height);
        glEnable(GL_SCISSOR_TEST);
    }
    const Camera* camera = Camera::FindMain();
    ClearTo(camera ? camera->Background() : Black);
    glDisable(GL_SCISSOR_TEST);

    glViewport(viewport.left, viewport.bottom, viewport.width, viewport.height);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    shader.Use();
}

void Renderer::Add(const Quad& quad)
{
    // This comes before the batch is compared or extended, because finding a place may flush the
    // batch and clear the atlas.
    const Atlas::Place place = PlaceOf(quad);
    Shader::Vertex vertex = Shading(quad, pixelsPerUnit);

    // A backdrop is a draw call of its own anyway, and much cheaper without blending.
    const bool opaque = place.opaque && vertex.tint.a == 1;
    if (place.texture != batchTexture || opaque != batchIsOpaque || batch.size() == QuadsPerBatch * 4)
        Flush();
    batchTexture = place.texture;
    batchIsOpaque = opaque;

    for (std::size_t corner = 0; corner < quad.corners.size(); ++corner) {
        vertex.position = quad.corners[corner] / screenSize * 2.0f - 1.0f;
        vertex.uv = place.At(quad.shares[corner]);
        batch.push_back(vertex);
    }
    ++counts.quads;
}

Atlas::Place Renderer::PlaceOf(const Quad& quad)
{
    if (const std::optional<Atlas::Place> place = atlas.Find(quad, pixelsPerUnit))
        return *place;

    // What this frame and the last have not drawn makes room. Failing that, this frame alone holds more pictures than
    // the shared texture does: those drawn so far are on the screen, and go.
    Flush();
    // The flush above is needed because waiting vertices hold texture coordinates that are void
    // once the atlas gives their space away.
    if (atlas.MakeRoom())
        if (const std::optional<Atlas::Place> place = atlas.Find(quad, pixelsPerUnit))
            return *place;
    atlas.Clear();
    if (const std::optional<Atlas::Place> place = atlas.Find(quad, pixelsPerUnit))
        return *place;
    throw Error("A picture is too large for the graphics card.");
}

void Renderer::Flush()
{
    if (batch.empty())
        return;

    (batchIsOpaque ? glDisable : glEnable)(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, batchTexture);
    // Fresh storage for each batch lets the driver keep the old data for draws still under way,
    // rather than wait for them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(batch).size_bytes()), batch.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    batch.clear();
    ++counts.drawCalls;
}

}
