#pragma once

#include "engine/scene/Component.h"

namespace engine {

// The handle by which the game works the main camera: the view is centred on this node. No fields.
class CameraRig final : public Component {
public:
    // The lens. The main camera shows a new size at once.
    float OrthographicSize() const;
    void SetOrthographicSize(float size);
};

}
