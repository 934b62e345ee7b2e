/*
 * Forwards the lens size to the main camera and stores none of its own.
 */
#include "engine/draw/CameraRig.h"

#include "engine/draw/Camera.h"

namespace engine {

float CameraRig::OrthographicSize() const
{
    return Camera::Main().OrthographicSize();
}

void CameraRig::SetOrthographicSize(float size)
{
    Camera::Main().SetOrthographicSize(size);
}

}
