#pragma once

#include <string>

// The running engine's scene, drawn with no window. The height follows from the screen's aspect.
namespace engine {

struct Bitmap;
struct DrawCounts;

// Returns once the frame is finished, and keeps nothing of it: for measuring.
DrawCounts DrawOffscreen(int pixelWidth = 540);

// Offscreen frames wait for the sheets of their pictures, as a picture of the screen must. Told otherwise, they leave
// out what is not yet ready, as the window's frames do.
void SetOffscreenPatient(bool patient);

Bitmap TakeScreenshot(int pixelWidth = 540);
void SaveScreenshot(const std::string& pngPath, int pixelWidth = 540);

}
