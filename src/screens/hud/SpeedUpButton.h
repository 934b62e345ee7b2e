#pragma once

#include "screens/Prelude.h"

namespace engine {
class Text;
}

namespace screens {

// The face of the speed-up button: the time that is left, or an invitation with a red point.
class SpeedUpButton final : public Component {
public:
    void ReadFields(Fields& fields) override;

private:
    void Update() override;

    Ref<Text> descText;
    Ref<Node> redPoint;
    bool needUpdate = false; // While it counts down.
};

}
