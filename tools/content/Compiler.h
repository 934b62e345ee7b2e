#pragma once

#include "content/Files.h"

#include <functional>

namespace engine {
class AssetSource;
}

namespace content {

struct CompilerOptions {
    Path source;
    Path output; // Whatever else lies there is removed.
    Path cache;

    // The game's part. Both are called on the compiler's own engine, where every asset counts as built in.
    std::function<void()> registerComponents;
    std::function<void(engine::AssetSource&, const std::function<void(const std::string&)>& report)> checkGame;
};

// Gives every fault as "file:line: reason". The output is written only when there is none. No engine may be running.
std::vector<std::string> Compile(const CompilerOptions& options);

}
