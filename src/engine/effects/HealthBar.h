#pragma once

#include "engine/draw/Drawable.h"

namespace engine {

class Sprite;

// The bar above an actor, on the actor's own node. It keeps only the times of its changes, and so has no step.
//
//   HealthBar:
//     offset: [0, 3.2]                  # in the node's own units
//     size: [100, 22]                   # in screen units, whatever the node's scale
//     track: Kit/bars/small_track
//     fill: Kit/bars/small_red
//     color: "#ffffff"                  # tints the fill
//     chunkColor: "#fff4dc"             # what a blow has just taken
//     alwaysVisible: false
class HealthBar final : public Drawable {
public:
    Vec3 offset{0, 1, 0};

    // Otherwise it shows for a while after each update that asks for it. An empty bar fades either way.
    bool alwaysVisible = false;

    // Full and hidden, as for a new life.
    void Initialize();

    void UpdateBar(float current, float min, float max, bool show);

    // From 0 to 1, without a trailing chunk.
    void SetAtOnce(float share);

    float Fill() const { return fill; }
    float Opacity() const;

    void ReadFields(Fields& fields) override;
    float Depth() const override;
    void Draw(Painter& painter) override;
    void Foresee() const override;

private:
    float ChunkEnd() const;

    Vec2 size{100, 22};
    Ref<Sprite> trackSprite;
    Ref<Sprite> fillSprite;
    Color color;
    Color chunkColor;

    float fill = 1;
    float chunkStart = 1;
    double lossTime = 0;
    double hideTime = 0;
};

}
