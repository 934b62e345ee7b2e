#pragma once

#include "engine/core/Error.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Its message starts with the file and line at fault.
class ContentError : public Error {
public:
    using Error::Error;
};

// A piece of content as it was written: a text, a list, or a map that keeps its order. Each piece knows where it came
// from, so whoever reads it can refuse it with file and line.
struct Data {
    enum class Kind { Nothing, Text, List, Map };

    Kind kind = Kind::Nothing;
    std::string key; // What the map that holds it calls it.
    std::string text;
    std::vector<Data> items;
    std::shared_ptr<const std::string> file;
    int line = 0;

    const Data* Find(std::string_view name) const;

    // All of these refuse data of another shape.
    const Data& At(std::string_view name) const;
    const std::vector<Data>& AsList() const;
    const std::vector<Data>& AsMap() const;
    const std::string& AsText() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    Vec2 AsVec2() const;   // [x, y], or one number for both
    Vec3 AsVec3() const;   // [x, y] or [x, y, z]
    Color AsColor() const; // "#rrggbb" or "#rrggbbaa"

    [[noreturn]] void Refuse(std::string_view reason) const;
};

}
