#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/Control.h"

namespace engine {

// Fields: those of Control, and `onClick`, a handler. It has no look of its own for being pressed.
class Button : public Control {
public:
    Signal<> onClick;

    void OnPointerClick() override;
    void ReadFields(Fields& fields) override;
};

}
