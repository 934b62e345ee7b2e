#pragma once

#include "framework/Prelude.h"

namespace framework {

// The bar along the top of the interface.
class TopMenu final : public Component {
public:
    // Grows on a tall screen by half of the extra height, up to a limit.
    void FitScreen();

    void ReadFields(Fields& fields) override;

private:
    void OnCreate() override;

    Ref<Node> testBanner;
    float originHeight = 0;
};

}
