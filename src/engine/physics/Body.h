#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Makes the collider of its node a mover. Whether it goes by its velocity or by its transform, it meets all that lies
// on its way, in that order. Unless it is a trigger, it is held by solid colliders without a body, never by a body.
//
//   Body: {}
class Body final : public Component {
public:
    // World units a second, for as long as the collider is on.
    Vec2 velocity{0};

    // Goes there without passing what lies between. Not needed in the frame in which the collider is switched on.
    void Teleport(Vec3 world);

    void Validate() const override;
};

}
