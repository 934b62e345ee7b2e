#pragma once

#include "screens/Prelude.h"

namespace screens {

// Gives its node another place on a screen that is shorter than `below`, where the usual one is taken.
// The other fields are those of the node: `anchor`, `pivot`, `at` and `scale`.
class FitShortScreen final : public Component {
public:
    void ReadFields(Fields& fields) override;

private:
    void OnCreate() override;

    float below = 0;
    Vec2 anchor{0.5f};
    Vec2 pivot{0.5f};
    Vec2 at{0};
    float scale = 1;
};

}
