/*
 * Draws a sprite in its node's rectangle, whole or filled in part. Drawing first settles the
 * rectangle, which a kept aspect or a bar fill can make smaller, and then the share of the picture
 * that shows. A radial fill short of 1 is drawn as triangles round the centre instead.
 */
#include "engine/ui/Image.h"

#include "engine/assets/Sprite.h"
#include "engine/draw/DrawAhead.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

// Where a hand of a clock, `turns` past the top, meets the edge of a square that runs from 0 to 1.
Vec2 EdgeShare(float turns)
{
    // Dividing by the longer side pushes the hand out to the edge: 0.125 turns is 45 degrees,
    // about (0.71, 0.71), which ends at the corner (1, 1).
    const Vec2 hand = Rotated({0, 1}, -360 * turns);
    return 0.5f + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

}

void Image::SetFillAmount(float amount)
{
    // NaN compares false and so becomes 0.
    fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0;
}

void Image::SetNaturalSize()
{
    if (sprite)
        GetNode().SetSize(sprite->size);
}

void Image::Draw(Painter& painter, Color tint) const
{
    if (!sprite || (fill != Fill::None && fillAmount == 0))
        return;

    const Brush brush = MakeBrush(tint);
    if (fill == Fill::Radial && fillAmount < 1)
        DrawSector(painter, DrawnRect(), brush);
    else
        painter.DrawSliced(*sprite, GetNode().WorldPose(), DrawnRect(), brush, ShownShare(), borderScale);
}

// A sliced picture is drawn at the size of its corners, however far its middle is stretched.
void Image::Foresee() const
{
    if (!sprite)
        return;
    const float scale = DrawAhead::LargestScale(GetNode().WorldPose());
    if (sprite->slice != Sprite::Borders{})
        return DrawAhead::Picture(*sprite, scale * borderScale);
    // The larger stretch counts: a 100 by 100 sprite in a rectangle of 200 by 50 is foreseen at 2.
    const Vec2 stretch = GetNode().LocalRect().Size() / sprite->size;
    DrawAhead::Picture(*sprite, scale * std::max(stretch.x, stretch.y));
}

Rect Image::DrawnRect() const
{
    Rect rect = GetNode().LocalRect();
    if (keepAspect) {
        // A 50 by 50 sprite in 200 by 100 has room for 4 and 2, so it is drawn 100 by 100 in the
        // middle. Needs a sprite, which Draw has checked.
        const Vec2 room = rect.Size() / sprite->size;
        const Vec2 half = sprite->size * (std::min(room.x, room.y) / 2);
        rect = {rect.Center() - half, rect.Center() + half};
    }
    if (fill == Fill::Bar) {
        // At 0.25 a bar 200 wide loses 150.
        const float missing = rect.Size().x * (1 - fillAmount);
        (reverse ? rect.min.x : rect.max.x) += reverse ? missing : -missing;
    }
    return rect;
}

Rect Image::ShownShare() const
{
    Rect share = Painter::Whole;
    if (fill == Fill::Horizontal || fill == Fill::Vertical) {
        const int axis = fill == Fill::Vertical ? 1 : 0;
        if (reverse)
            share.min[axis] = 1 - fillAmount;
        else
            share.max[axis] = fillAmount;
    }
    return share;
}

// A fan of triangles, one for each eighth of the turn, so that none of them goes round a corner.
void Image::DrawSector(Painter& painter, const Rect& rect, const Brush& brush) const
{
    const float direction = reverse ? -1 : 1;
    // At 0.3 there are three triangles, the last from 0.25 to 0.3.
    for (int eighth = 0; eighth < CeilToInt(fillAmount * 8); ++eighth) {
        const float from = static_cast<float>(eighth) / 8;
        const Vec2 end = EdgeShare(direction * from);
        // Giving the same end twice folds the quad into a triangle.
        const Corners shares{Vec2(0.5f), EdgeShare(direction * std::min(from + 0.125f, fillAmount)), end, end};
        Corners corners;
        std::ranges::transform(shares, corners.begin(), [&](Vec2 share) { return rect.min + share * rect.Size(); });
        painter.DrawQuad(sprite.Get(), GetNode().WorldPose(), corners, shares, brush);
    }
}

void Image::ReadFields(Fields& fields)
{
    Graphic::ReadFields(fields);
    fields.Read("sprite", sprite);
    fields.Read("keepAspect", keepAspect);
    fields.Read("fill", fill);
    fields.Read("fillAmount", fillAmount);
    fields.Read("reverse", reverse);
    fields.Read("borderScale", borderScale);

    // The field was read straight into the member, so it is brought into range here.
    SetFillAmount(fillAmount);
    // Anchors that lie apart tie the size to the parent, so only a node with its anchors together
    // takes the sprite's.
    if (GetNode().Size() == Vec2(0) && GetNode().Anchors().Size() == Vec2(0))
        SetNaturalSize();
}

}
