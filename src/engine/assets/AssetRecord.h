#pragma once

#include "engine/data/Data.h"

#include <string>
#include <string_view>

namespace engine {

// An asset as the content compiler stores it: what it is, what describes it, and any bulk such as a PNG file.
struct AssetRecord {
    std::string kind;
    std::string name;
    Data data;
    std::string bytes;

    // The stored form. It keeps every piece's file and line.
    std::string Encode() const;

    // Throws an Error for bytes that Encode cannot have made.
    static AssetRecord Decode(std::string_view stored);
};

}
