#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// How an image shows less than all of itself.
enum class Fill {
    None,
    Horizontal, // Cut off, growing from the left.
    Vertical,   // Cut off, growing from the bottom.
    Radial,     // Cut off, growing clockwise from the top.
    Bar,        // Drawn shorter, from the left, so that a nine-sliced bar keeps its round end.
};

// A sprite stretched over the node's rectangle, nine-sliced if it has borders. Without a sprite nothing is drawn.
//
// Fields: those of Graphic, `sprite`, `keepAspect`, `fill`, `fillAmount`, `reverse` (the fill grows the other way) and
// `borderScale` (below 1 for finer corners). A node without a size takes the sprite's own.
class Image : public Graphic {
public:
    Sprite* GetSprite() const { return sprite.Get(); }
    void SetSprite(Ref<Sprite> value) { sprite = value; }

    // From 0 to 1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);

    void SetNaturalSize();

    void Draw(Painter& painter, Color tint) const override;
    void Foresee() const override;
    void ReadFields(Fields& fields) override;

private:
    Rect DrawnRect() const;
    Rect ShownShare() const;
    void DrawSector(Painter& painter, const Rect& rect, const Brush& brush) const;

    Ref<Sprite> sprite;
    Fill fill = Fill::None;
    float fillAmount = 1;
    float borderScale = 1;
    bool reverse = false;
    bool keepAspect = false;
};

}
