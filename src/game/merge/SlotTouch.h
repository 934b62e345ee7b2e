#pragma once

#include "game/Prelude.h"

namespace game {

// On each slot and on the trash: tells the board's model what the pointer is over.
class SlotTouch final : public Component {
public:
    int slotIndex = 0;

    void OnPointerEnter();
    void OnPointerExit();
    void OnPointerUp();

    void ReadFields(Fields& fields) override;
    void ListHandlers(Handlers& handlers) override;
};

}
