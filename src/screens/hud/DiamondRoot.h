/*
 * Declares a component that draws the diamond count once at start, and again whenever its listener
 * or another caller runs UpdateDiamondCount.
 */
#pragma once

#include "screens/Prelude.h"

namespace engine {
class Text;
}

namespace screens {

// The diamond bar.
class DiamondRoot final : public Component {
public:
    void OnClickBuyButton();
    void UpdateDiamondCount();

    void ReadFields(Fields& fields) override;
    void ListHandlers(Handlers& handlers) override;

private:
    void OnCreate() override;
    void OnStart() override { UpdateDiamondCount(); }

    Ref<Text> diamondCountText;
};

}
