#pragma once

#include "framework/ui/PanelBase.h"
#include "screens/Prelude.h"

namespace engine {
class Text;
}

namespace screens {

// What the win and the fail screen share: the level, the coins picked up in it, and a way home that may show an ad.
class ResultPanel : public PanelBase {
public:
    void ReadFields(Fields& fields) override;

protected:
    void OnInit() override;
    void ShowResult(float fitFactor);
    void PlayInsertAdIfDue(std::string_view placement) const;

    Ref<Node> skipButtonRoot;
    int level = 0;

private:
    Ref<Text> levelText;
    Ref<Text> coinText;
};

}
