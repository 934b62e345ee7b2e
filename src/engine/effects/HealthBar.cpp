/*
 * Shows a share of health as a sliced track with a fill on it, and lets the part just lost linger
 * in its own colour before it drains away. UpdateBar records the new share and the moments of
 * change. Opacity and ChunkEnd work out from those moments and the present time what Draw has to
 * show, so nothing is advanced from frame to frame.
 */
#include "engine/effects/HealthBar.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/draw/DrawAhead.h"
#include "engine/draw/Painter.h"
#include "engine/effects/ProgressBar.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace engine {
namespace {

constexpr double ShowSeconds = 2;
constexpr double ShowEmptySeconds = 0.45;
constexpr double FadeSeconds = 0.2;
constexpr double ChunkHoldSeconds = 0.1;
constexpr double ChunkDrainSeconds = 0.3;

// In front of every actor, whatever its lane.
constexpr float Lift = 0.3f;

// Between the track's edge and the fill, in screen units.
constexpr float Inset = 4;

float Saturated(double share)
{
    return static_cast<float>(std::clamp(share, 0.0, 1.0));
}

}

void HealthBar::Initialize()
{
    SetAtOnce(1);
    hideTime = 0;
}

void HealthBar::UpdateBar(float current, float min, float max, bool show)
{
    const float share = ShareOfRange(current, min, max);
    // ChunkEnd reads fill and lossTime, so it has to be asked before either changes. A second blow
    // during the hold thus keeps the chunk's old end: from 1 to 0.6 and then 0.4, it still starts
    // at 1.
    if (share < fill) {
        chunkStart = ChunkEnd();
        lossTime = Time::Now();
    }
    fill = share;
    if (show)
        hideTime = Time::Now() + (fill > 0 ? ShowSeconds : ShowEmptySeconds);
}

void HealthBar::SetAtOnce(float share)
{
    fill = chunkStart = ShareOfRange(share, 0, 1);
}

float HealthBar::Opacity() const
{
    // The fade lies within the last 0.2 seconds before hideTime: with 0.1 seconds to go, the
    // opacity is 0.5.
    return alwaysVisible && fill > 0 ? 1 : Saturated((hideTime - Time::Now()) / FadeSeconds);
}

void HealthBar::ReadFields(Fields& fields)
{
    fields.Read("offset", offset);
    fields.Read("size", size);
    fields.Need("track", trackSprite);
    fields.Need("fill", fillSprite);
    fields.Read("color", color);
    fields.Read("chunkColor", chunkColor);
    fields.Read("alwaysVisible", alwaysVisible);
}

float HealthBar::Depth() const
{
    return Drawable::Depth() + offset.z - Lift;
}

void HealthBar::Foresee() const
{
    // Both are sliced, and drawn at the size of their corners.
    for (const Ref<Sprite>& sprite : {trackSprite, fillSprite})
        if (sprite)
            DrawAhead::Picture(*sprite, DrawAhead::LargestScale(GetNode().WorldPose()));
}

void HealthBar::Draw(Painter& painter)
{
    const float opacity = Opacity();
    if (opacity <= 0 || !trackSprite || !fillSprite)
        return;

    // Upright and unscaled, so that it reads the same on an actor that is large or turned round.
    const Pose pose =
        Pose::From({GetNode().WorldPose().Apply(Vec2(offset)), 0}, 0, Vec2(1 / Screen::UnitsPerWorldUnit));
    const Rect inner{-size / 2.0f + Inset, size / 2.0f - Inset};
    // At the default size of 100 by 22 the inner area is 92 by 14, so a share of 0 is 7 wide, 0.5
    // is 49.5 and 1 is 92.
    const auto upTo = [&](float share) {
        // The last point of health still shows, as a dot.
        const float width = Lerp(inner.Size().y / 2, inner.Size().x, share);
        return Rect{inner.min, {inner.min.x + width, inner.max.y}};
    };

    Brush brush;
    brush.color.a = opacity;
    painter.DrawSliced(*trackSprite, pose, {-size / 2.0f, size / 2.0f}, brush);

    if (Brush chunk = brush; ChunkEnd() > fill) {
        chunk.material.fillColor = chunkColor;
        chunk.material.fillPhase = 1;
        painter.DrawSliced(*fillSprite, pose, upTo(ChunkEnd()), chunk);
    }

    brush.color = brush.color * color;
    if (fill > 0)
        painter.DrawSliced(*fillSprite, pose, upTo(fill), brush);
}

float HealthBar::ChunkEnd() const
{
    const float drained = Saturated((Time::Now() - lossTime - ChunkHoldSeconds) / ChunkDrainSeconds);
    // After a fall from 1 to 0.6, 0.25 seconds bring the chunk halfway, to 0.8. Healing may lift
    // the fill past the chunk, and the maximum then leaves no chunk to draw.
    return drained < 1 ? std::max(fill, Lerp(chunkStart, fill, drained)) : fill;
}

}
