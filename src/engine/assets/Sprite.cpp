/*
 * Fills a sprite from its stored fields, turning its pixel rectangle into texture coordinates.
 */
#include "engine/assets/Sprite.h"

#include "engine/scene/Fields.h"

namespace engine {

void Sprite::ReadFields(Fields& fields)
{
    Vec2 corner{0};
    Vec2 pixels{0};
    fields.Need("texture", texture);
    fields.Need("corner", corner);
    fields.Need("pixels", pixels);
    // Needs the texture to have been read already. A corner of (64, 32) with pixels (128, 64) on a
    // 256 by 256 sheet gives a uv from (0.25, 0.125) to (0.75, 0.375).
    const Vec2 sheet(texture->width, texture->height);
    uv = {corner / sheet, (corner + pixels) / sheet};

    fields.Need("size", size);
    fields.Need("pivot", pivot);
    fields.Read("tiled", tiled);
    // A list of any other length is ignored, and the borders stay as they were.
    if (std::vector<float> borders; fields.Read("slice", borders) && borders.size() == 4)
        slice = {borders[0], borders[1], borders[2], borders[3]};
}

}
