/*
 * Draws a sprite on its node, stretched, sliced or tiled, and tells DrawAhead how large it will
 * come out. Size settles the extent in world units; Draw and Foresee divide it by the sprite's own
 * size to get a stretch, which is 1 in the simple mode.
 */
#include "engine/draw/SpriteRenderer.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Screen.h"
#include "engine/draw/DrawAhead.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Fields.h"

namespace engine {

Vec2 SpriteRenderer::Size() const
{
    if (size && mode != SpriteMode::Simple)
        return *size;
    return sprite ? sprite->size / Screen::UnitsPerWorldUnit : Vec2(0);
}

void SpriteRenderer::ReadFields(Fields& fields)
{
    fields.Read("sprite", sprite);
    fields.Read("color", color);
    fields.Read("additive", additive);
    fields.Read("mode", mode);
    fields.Read("size", size);
    fields.Read("extendTop", extendTop);
    // The material is only a source here: its properties are taken over and the reference is
    // dropped.
    if (Ref<Material> material; fields.Read("material", material))
        Properties() = material->properties;
}

void SpriteRenderer::Foresee() const
{
    if (!sprite)
        return;
    // A sliced one is drawn at the size of its corners, however far its middle is stretched.
    const Vec2 stretch = mode == SpriteMode::Sliced ? Vec2(1) : Size() * Screen::UnitsPerWorldUnit / sprite->size;
    // A stretch below 1 counts as 1, so a small size never asks for less than the node's scale
    // alone would.
    DrawAhead::Picture(*sprite,
                       DrawAhead::LargestScale(GetNode().WorldPose()) * std::max({stretch.x, stretch.y, 1.0f}));
}

void SpriteRenderer::Draw(Painter& painter)
{
    if (!sprite)
        return;

    const Brush brush{color, Properties(), additive};
    const Pose pose = ArtPose();
    const Vec2 stretch = Size() * Screen::UnitsPerWorldUnit / sprite->size;
    const Rect rect{sprite->Bounds().min * stretch, sprite->Bounds().max * stretch};

    if (mode == SpriteMode::Tiled)
        painter.DrawTiled(*sprite, pose, rect, brush);
    else if (mode == SpriteMode::Sliced)
        painter.DrawSliced(*sprite, pose, rect, brush);
    else
        painter.DrawStretched(*sprite, pose, rect, brush);

    if (extendTop > 0) {
        const Rect above{{rect.min.x, rect.max.y}, rect.max + Vec2(0, extendTop * Screen::UnitsPerWorldUnit)};
        // Both corners lie at the top edge, so this strip has no height and the same row fills all
        // of the area above.
        const Rect topRow{{0, 1}, {1, 1}};
        if (mode == SpriteMode::Tiled)
            painter.DrawTiled(*sprite, pose, above, brush, topRow);
        else
            painter.DrawStretched(*sprite, pose, above, brush, topRow);
    }
}

}
