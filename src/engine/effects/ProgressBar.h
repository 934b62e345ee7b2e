#pragma once

#include "engine/scene/Component.h"

namespace engine {

class SpriteRenderer;

// How far `current` is on the way from `min` to `max`, from 0 to 1. An empty range is empty.
float ShareOfRange(float current, float min, float max);

// A bar in the world, made from a template: it shortens the sliced sprite of its child "HealthBar Foreground" from the
// right. No fields.
class ProgressBar final : public Component {
public:
    void UpdateBar(float current, float min, float max);

    // To full.
    void Reset() { UpdateBar(1, 0, 1); }

    float Fill() const { return fill; }
    SpriteRenderer& Foreground() const;

    void Validate() const override { Foreground(); }

private:
    float fill = 1;

    // As the template has it. Taken at the first change, which may come before the bar is ever shown.
    float fullWidth = 0;
    float leftEdge = 0;
};

}
