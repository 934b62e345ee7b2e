#pragma once

#include "device/Prelude.h"

namespace device {

// Shows one of its children. With `seconds` it moves on to the next by itself; without, each new copy shows the one
// after that of the copy before it.
class TipCarousel final : public Component {
public:
    void Show(int index);

    void ReadFields(Fields& fields) override;

private:
    void OnCreate() override;
    Task<> Turn();

    float seconds = 0;
    int shown = 0;
};

}
