#pragma once

#include "engine/draw/Drawable.h"

namespace engine {

class Sprite;

enum class SpriteMode { Simple, Sliced, Tiled };

// A picture in the world, with its pivot on the node.
// Fields: sprite, color, additive, material, mode, size (in world units, for Sliced and Tiled),
// extendTop (world units by which the picture's top row goes on upward, as a sky does).
class SpriteRenderer final : public Drawable {
public:
    Sprite* GetSprite() const { return sprite.Get(); }
    void SetSprite(Ref<Sprite> value) { sprite = value; }

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // The drawn size in world units: the sprite's own in the simple mode, or until it is set.
    Vec2 Size() const;
    void SetSize(Vec2 value) { size = value; }
    void SetMode(SpriteMode value) { mode = value; }

    void ReadFields(Fields& fields) override;
    void Draw(Painter& painter) override;
    void Foresee() const override;

private:
    Ref<Sprite> sprite;
    Color color;
    bool additive = false;
    SpriteMode mode = SpriteMode::Simple;
    std::optional<Vec2> size;
    float extendTop = 0;
};

}
