#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/Control.h"

namespace engine {

// Lets a template bind the pointer to handlers. The fields have the names of the signals.
class PointerEvents final : public Control {
public:
    Signal<> onEnter;
    Signal<> onExit;
    Signal<> onDown;
    Signal<> onUp;
    Signal<> onClick;

    void ReadFields(Fields& fields) override;

private:
    void OnPointerEnter() override { Send(onEnter); }
    void OnPointerExit() override { Send(onExit); }
    void OnPointerDown() override { Send(onDown); }
    void OnPointerUp() override { Send(onUp); }
    void OnPointerClick() override { Send(onClick); }

    void Send(const Signal<>& signal) const;
};

}
