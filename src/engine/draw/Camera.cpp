/*
 * Maps between world and screen, and remembers the camera enabled last as the main one. The view
 * is worked out anew on each call from the node or rig, the shake and the size, so no cached pose
 * can go stale.
 */
#include "engine/draw/Camera.h"

#include "engine/core/Screen.h"
#include "engine/core/Static.h"
#include "engine/draw/CameraRig.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

struct MainCamera {
    Ref<Camera> camera;
};

}

Camera* Camera::FindMain()
{
    return Static<MainCamera>().camera.Get();
}

Camera& Camera::Main()
{
    return *Static<MainCamera>().camera;
}

float Camera::OrthographicSize() const
{
    return orthographicSize.value_or(Screen::Height() / 2 / Screen::UnitsPerWorldUnit);
}

Pose Camera::View() const
{
    const Vec2 lookingAt = (rig ? rig->GetNode() : GetNode()).WorldPose().origin + shake;
    const Vec2 screenCenter = Vec2(Screen::Width, Screen::Height()) / 2.0f;
    const float zoom = screenCenter.y / OrthographicSize();
    // A point p lands at p * zoom plus this offset, which puts lookingAt on the screen's centre.
    return {{zoom, 0}, {0, zoom}, screenCenter - lookingAt * zoom};
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const
{
    return View().Unapply(screen).value_or(Vec2(0));
}

void Camera::ReadFields(Fields& fields)
{
    fields.Read("background", background);
    fields.Read("rig", rig);
}

void Camera::OnEnable()
{
    Static<MainCamera>().camera = this;
}

}
