#pragma once

#include "engine/draw/Drawable.h"

#include <limits>

namespace engine {

class Sprite;

// What the whole view does at a blow: it shakes, it flashes, or both. The interface stays still.
//
//   FeedbackSet:
//     shake: 12                           # screen units
//     shakeSeconds: 0.25
//     flash: "#ffffff50"                  # laid over the world, and fading
//     flashSeconds: 0.2
//     flashSprite: Fx/blasts/vignette     # stretched over the view, in place of plain colour
class FeedbackSet final : public Drawable {
public:
    void Play();

    void ReadFields(Fields& fields) override;
    float Depth() const override { return std::numeric_limits<float>::lowest(); }
    void Draw(Painter& painter) override;
    void Foresee() const override;

private:
    float shake = 0;
    float shakeSeconds = 0.25f;
    std::optional<Color> flash;
    float flashSeconds = 0.2f;
    Ref<Sprite> flashSprite;

    double flashTime = std::numeric_limits<double>::lowest();
};

}
