/*
 * Draws a texture by wrapping it in a sprite of its own that covers the whole of it.
 */
#include "engine/ui/RawImage.h"

#include "engine/draw/Painter.h"
#include "engine/scene/Fields.h"

namespace engine {

void RawImage::SetTexture(Ref<Texture> texture)
{
    whole = std::make_unique<Sprite>();
    whole->texture = texture;
    whole->uv = Painter::Whole;
    // Without a texture the sprite stays as an empty wrapper of size 0, and drawing and sizing
    // both pass it by.
    whole->size = texture ? Vec2(texture->width, texture->height) : Vec2(0);
}

void RawImage::SetNaturalSize()
{
    if (GetTexture())
        GetNode().SetSize(whole->size);
}

void RawImage::Draw(Painter& painter, Color tint) const
{
    if (GetTexture())
        painter.DrawStretched(*whole, GetNode().WorldPose(), GetNode().LocalRect(), MakeBrush(tint));
}

void RawImage::ReadFields(Fields& fields)
{
    Graphic::ReadFields(fields);
    if (Ref<Texture> texture; fields.Read("texture", texture))
        SetTexture(texture);
}

}
