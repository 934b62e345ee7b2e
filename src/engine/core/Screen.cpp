/*
 * Reads the screen's measures from the current engine's options at each call and keeps no copy.
 */
#include "engine/core/Screen.h"

#include "engine/Engine.h"

namespace engine {

float Screen::Height()
{
    return Engine::Current().Options().screenHeight;
}

int Screen::PixelWidth()
{
    return Engine::Current().Options().pixelWidth;
}

int Screen::PixelHeight()
{
    return Engine::Current().Options().pixelHeight;
}

}
