#pragma once

#include <string>

namespace engine {

// Draws the running engine's scene into a PNG file, with no window. The height follows from the screen's aspect.
void SaveScreenshot(const std::string& pngPath, int pixelWidth = 540);

}
