#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/Control.h"

namespace engine {

// Keeps exactly one of the toggles below it on.
class ToggleGroup final : public Component {};

// Fields: those of Control, `isOn`, and `mark`, a node that shows while it is on.
class Toggle final : public Control {
public:
    Signal<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);

    void ReadFields(Fields& fields) override;

private:
    void OnPointerClick() override;

    Ref<Node> mark;
    bool isOn = false;
};

}
