#pragma once

#include <string>
#include <vector>

namespace content {

// How one sound is made: from layers or from a tune.
struct SoundRecipe {
    std::vector<std::string> layers; // Chains of sox effects, as is the master.
    std::string tune;                // In ABC notation.
    std::string tuneLabel;
    std::string master;
    float peak = 0;
    bool loops = false;

    // All that decides how it sounds.
    std::vector<std::string> Ingredients() const;
};

// Gives an Ogg Vorbis file.
std::string Synthesise(const SoundRecipe& recipe);

}
