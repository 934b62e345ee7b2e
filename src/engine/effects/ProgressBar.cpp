/*
 * Turns a value within a range into a share, and shortens a sprite to that share while its left
 * edge stays in place.
 */
#include "engine/effects/ProgressBar.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

float ShareOfRange(float current, float min, float max)
{
    return max > min ? std::clamp((current - min) / (max - min), 0.0f, 1.0f) : 0;
}

void ProgressBar::UpdateBar(float current, float min, float max)
{
    const float share = ShareOfRange(current, min, max);
    if (std::exchange(fill, share) == share)
        return;

    SpriteRenderer& foreground = Foreground();
    // Zero means not yet measured. A sprite 100 wide and centred on 0 has its left edge at -50; at
    // half it is 50 wide, centred on -25.
    if (fullWidth == 0) {
        fullWidth = foreground.Size().x;
        leftEdge = foreground.GetNode().LocalPosition().x - fullWidth / 2;
    }
    foreground.SetSize({fullWidth * fill, foreground.Size().y});
    foreground.GetNode().SetLocalX(leftEdge + fullWidth * fill / 2);
}

SpriteRenderer& ProgressBar::Foreground() const
{
    return GetNode().At("HealthBar Foreground").Get<SpriteRenderer>();
}

}
