#pragma once

#include "content/Files.h"
#include "engine/assets/AssetRecord.h"

namespace content {

class Cache;

enum class ArtUse {
    Game,   // Sprites are called by their names, and share one texture to a sheet.
    Samples // Sprites are called by their addresses, and have a texture each.
};

// The textures and sprites of one SVG file, whose names start with `name`.
std::vector<engine::AssetRecord> CompileSheet(const SourceFile& file, const std::string& name, ArtUse use,
                                              const Cache& cache);

}
