#pragma once

namespace engine {

// The screen as the game sees it: always 1080 units wide, with its origin at the bottom left.
class Screen {
public:
    static constexpr float Width = 1080;
    static constexpr float UnitsPerWorldUnit = 60;

    // Set by the window's aspect at the start, and fixed for the run.
    static float Height();

    static int PixelWidth();
    static int PixelHeight();
};

}
