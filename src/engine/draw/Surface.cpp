/*
 * Converts between bitmaps and SDL surfaces. ToBitmap lets SDL convert the pixels by blitting into
 * a view of a new bitmap, which still owns the memory.
 */
#include "engine/draw/Surface.h"

#include "engine/core/Error.h"
#include "engine/draw/Bitmap.h"

#include <SDL.h>

namespace engine {
namespace {

int Pitch(const Bitmap& bitmap)
{
    return bitmap.width * static_cast<int>(sizeof(Pixel));
}

}

void SurfaceDeleter::operator()(SDL_Surface* surface) const
{
    SDL_FreeSurface(surface);
}

Bitmap ToBitmap(SDL_Surface& surface)
{
    Bitmap bitmap(surface.w, surface.h);
    const Surface target = ViewAsSurface(bitmap);
    // With blending on, SDL would mix the source into the target by its alpha instead of copying
    // it.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(&surface, nullptr, target.get(), nullptr) != 0)
        throw Error("Cannot read a picture's pixels: {}", SDL_GetError());
    return bitmap;
}

Surface ViewAsSurface(const Bitmap& bitmap)
{
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                                      bitmap.height, 32, Pitch(bitmap), SDL_PIXELFORMAT_RGBA32));
}

}
