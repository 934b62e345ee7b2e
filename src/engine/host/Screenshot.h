#pragma once

#include <string>

// The running engine's scene, drawn with no window. The height follows from the screen's aspect.
namespace engine {

struct Bitmap;
struct DrawCounts;

// Returns once the frame is finished, and keeps nothing of it: for measuring.
DrawCounts DrawOffscreen(int pixelWidth = 540);

Bitmap TakeScreenshot(int pixelWidth = 540);
void SaveScreenshot(const std::string& pngPath, int pixelWidth = 540);

}
