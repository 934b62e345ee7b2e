#pragma once

#include "content/Files.h"
#include "engine/data/Data.h"

#include <optional>

namespace content {

// What an SVG file says about one of its sprites. Lengths are screen units, with y down.
struct SpriteDrawing {
    engine::Data place; // Its id and line, for refusing it.
    engine::Vec2 pivot{0};
    std::optional<engine::Rect> box; // Around the pivot.
    std::vector<float> slice;
    bool tiled = false;
    std::string portrait;
    std::string suffix;
    float density = 1;

    const std::string& Id() const { return place.key; }
};

struct Sheet {
    static Sheet Read(const SourceFile& file);

    std::string svg; // With all that it includes.
    engine::Vec2 size{0};
    std::vector<SpriteDrawing> sprites;
};

}
