#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {

// A box that follows its node's pose and meets the boxes of other layers, as Physics describes.
// SetEnabled switches it; each time it is switched on, it begins contacts with all that it overlaps.
//
//   BoxCollider: {size: [1.6, 2.4], offset: [0, 1.2], trigger: false, enabled: true}     in the node's own units
class BoxCollider final : public Component {
public:
    Vec2 size{1};
    Vec2 offset{0};

    // A trigger holds nothing back and is held by nothing.
    bool trigger = false;

    const std::string& Tag() const;

    // The point of the box that is nearest to this one, both in the world. A point inside is its own nearest.
    Vec2 ClosestPoint(Vec2 point) const;

    void ReadFields(Fields& fields) override;

private:
    friend class CollisionWorld;

    void OnEnable() override;
    void OnDisable() override;

    std::size_t slot = 0; // In the collision world, while running.
};

// A component that also derives from this hears of the contacts of its node's collider.
// It may disable, move or despawn anything; contacts still to come of a collider that it switches off are dropped.
class ContactListener {
public:
    // When either of the two is a trigger.
    virtual void OnTriggerBegin(BoxCollider& /*other*/) {}
    // When neither is.
    virtual void OnCollisionBegin(BoxCollider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

}
