#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class CameraRig;

// The flat view of the world. Fields: background; rig (the CameraRig that it follows; else it stays with its node).
class Camera final : public Component {
public:
    // The one enabled last.
    static Camera* FindMain();
    static Camera& Main();

    // Half the height of the view, in world units. Until it is set, 60 screen units show one world unit.
    float OrthographicSize() const;
    void SetOrthographicSize(float size) { orthographicSize = size; }

    Color Background() const { return background; }

    // Moves the picture by so many world units, and leaves the rig where it is.
    Vec2 Shake() const { return shake; }
    void SetShake(Vec2 offset) { shake = offset; }

    // From the world to the screen.
    Pose View() const;
    Vec2 WorldToScreen(Vec2 world) const { return View().Apply(world); }
    Vec2 ScreenToWorld(Vec2 screen) const;

    void ReadFields(Fields& fields) override;

private:
    void OnEnable() override;

    Ref<CameraRig> rig;
    std::optional<float> orthographicSize;
    Color background{0, 0, 0, 1};
    Vec2 shake{0};
};

}
