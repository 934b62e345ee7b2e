#include "framework/util/PositionConvert.h"

#include "engine/core/Screen.h"
#include "engine/draw/Camera.h"
#include "framework/Prelude.h"

namespace framework {

// The screen is always as wide as the interface is laid out, so its height needs no scaling.

Vec2 PositionConvert::ConvertUITo2D(float x, float y)
{
    const float height = Screen::Height();
    const float size = Camera::Main().OrthographicSize();
    return {x / height * size * 2 - Screen::Width / height * size, y / height * size * 2 - size};
}

Vec2 PositionConvert::Convert2DToUI(float x, float y)
{
    const float height = Screen::Height();
    const float size = Camera::Main().OrthographicSize();
    return {height * x / (2 * size), height * y / (2 * size)};
}

}
