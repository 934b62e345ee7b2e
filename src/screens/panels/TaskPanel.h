#pragma once

#include "framework/ui/PanelBase.h"
#include "screens/Prelude.h"

namespace screens {

// The list of tasks, a row to each.
class TaskPanel final : public PanelBase {
public:
    void ReadFields(Fields& fields) override;

private:
    void OnShow(const PanelArgs& para) override;
    void OnClose() override;

    void FitScreen();

    Ref<Node> content;
};

}
