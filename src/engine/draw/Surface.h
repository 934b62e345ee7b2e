#pragma once

#include <memory>

struct SDL_Surface;

namespace engine {

struct Bitmap;

// Pixels as SDL takes and gives them.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Bitmap ToBitmap(SDL_Surface& surface);

// Shares the pixels of the bitmap, and must not outlast it.
Surface ViewAsSurface(const Bitmap& bitmap);

}
