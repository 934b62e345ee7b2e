/*
 * Opens SDL's video system, a window and an OpenGL ES 2 context, in that order, and takes them
 * down in reverse. The constructor picks the video driver before SDL starts, then leaves the rest
 * to Open. Close serves both the destructor and a failed start.
 */
#include "engine/host/GlWindow.h"

#include "engine/core/Error.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

// Left to itself, SDL falls back on these when it finds no display, and the game would run unseen.
bool FellBackOnNoDisplay()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named by the hint was asked for, as the offscreen kind does, and is no fallback.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// Nine to sixteen, with room left for a title bar.
GlWindow::Size PhoneSize()
{
    SDL_Rect room{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &room);
    // In a room of 1920 by 1080 the height allows a step of 60 and the width 213, which gives 540
    // by 960. The limits keep the window between 180 by 320 and 1080 by 1920.
    const int step = std::clamp(std::min(room.h * 9 / 10 / 16, room.w / 9), 20, 120);
    return {9 * step, 16 * step};
}

}

GlWindow::GlWindow(Kind kind, const char* title)
{
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw FatalError("There is no display to open a window on: {}", SDL_GetError());

    try {
        Open(kind, title);
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so what was opened has to be
        // closed here.
        Close();
        throw;
    }
}

GlWindow::~GlWindow()
{
    Close();
}

void GlWindow::Open(Kind kind, const char* title)
{
    if (FellBackOnNoDisplay())
        throw FatalError("There is no display to open a window on. Start the game from a desktop.");

    // SDL reads these attributes when it creates the window and the context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const Size size = kind == Kind::Desktop ? PhoneSize() : Size{16, 16};
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
        throw FatalError("The display offers no OpenGL ES 2: {}", SDL_GetError());
}

void GlWindow::Close()
{
    // Either may be null after a start that failed halfway.
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    SDL_Quit();
}

GlWindow::Size GlWindow::Points() const
{
    Size size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    return size;
}

GlWindow::Size GlWindow::Pixels() const
{
    Size size;
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

}
