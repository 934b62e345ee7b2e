#pragma once

#include "framework/ui/PanelBase.h"
#include "screens/Prelude.h"

namespace screens {

// The list of tasks, a row to each.
class TaskPanel final : public PanelBase {
public:
    // Names to the renderer the list as it stands, each row with its reward's picture and its name.
    static void Foresee();

    void ReadFields(Fields& fields) override;

private:
    void OnShow(const PanelArgs& para) override;
    void OnClose() override;

    void FitScreen();

    Ref<Node> content;
};

}
