#pragma once

#include "framework/ui/PanelBase.h"
#include "screens/Prelude.h"

namespace engine {
class RigGraphic;
class Text;
}

namespace screens {

// Warns that the hero is weaker than the level asks for, and lets the player fight all the same.
class LowLevelPanel final : public PanelBase {
public:
    void OnClickFightButton();

    void ReadFields(Fields& fields) override;
    void ListHandlers(Handlers& handlers) override;

private:
    void OnShow(const PanelArgs& para) override;

    Ref<Text> recommendedLevelText;
    Ref<RigGraphic> spine;
};

}
