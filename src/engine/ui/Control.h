#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// What the player operates. It takes taps through a graphic on its node; an Image without a sprite will do.
// Field: `interactable`. Without it a control still hears the pointer but does not act; a disabled one hears nothing.
class Control : public Component, public PointerHandler {
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    void ReadFields(Fields& fields) override;
    void Validate() const override;

private:
    bool interactable = true;
};

}
