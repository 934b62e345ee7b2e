#pragma once

#include <functional>
#include <string>

namespace engine {

struct WindowGame {
    std::string title;
    std::string programName; // Names the folders of its content and its data.
    std::string version;
    std::string icon; // A built-in sprite.
    bool takesKeys = false;

    // Loads the first scene into the fresh engine.
    std::function<void()> launch;
};

// Plays the game in a desktop window until that is closed or the process is told to end. Answers the exit status.
int RunInWindow(const WindowGame& game);

}
