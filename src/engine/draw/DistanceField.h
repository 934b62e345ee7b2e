#pragma once

#include "engine/draw/Bitmap.h"

namespace engine {

// Turns a shape, given by its alpha, into a picture of the distance to its edge. All four channels hold
// `edgeValue` (0 to 1) on the edge, and change by `slope` for every pixel further in.
Bitmap DistanceField(const Bitmap& shape, float edgeValue, float slope);

}
