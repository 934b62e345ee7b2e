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
    // Names to the renderer the warning as it is given before that level.
    static void Foresee(int level);

    void OnClickFightButton();

    void ReadFields(Fields& fields) override;
    void ListHandlers(Handlers& handlers) override;

private:
    void OnShow(const PanelArgs& para) override;
    void Recommend(int level) const;

    Ref<Text> recommendedLevelText;
    Ref<RigGraphic> spine;
};

}
