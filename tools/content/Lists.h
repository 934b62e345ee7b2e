#pragma once

#include "content/Files.h"
#include "engine/data/Data.h"

// The two lists that are written in many files and compiled into one map each.
namespace content {

class Cache;
class Report;

// From term to its text in each language.
engine::Data ReadTexts(const SourceFolder& root, Report& report);

struct SoundList {
    engine::Data items; // From id to what the game needs to play it.
    std::vector<std::pair<std::string, std::string>> files;
};

SoundList CompileSounds(const SourceFolder& root, const Cache& cache, Report& report);

}
