#pragma once

#include "framework/ui/PanelBase.h"
#include "screens/Prelude.h"

namespace engine {
class Text;
}

// The two ways of asking for a rating. Under `starNode` are the star buttons, each with its lit mark as its first
// child.
namespace screens {

// Comes once to an installation. A good rating leads to the store and a reward, a poor one to the feedback form.
class AndroidPraisePanel final : public PanelBase {
public:
    void OnStarBtnClick(int index);
    void OnClickSubmitButton();

    void ReadFields(Fields& fields) override;
    void ListHandlers(Handlers& handlers) override;

private:
    void OnShow(const PanelArgs& para) override;

    void FitScreen();

    Ref<Node> starNode;
    Ref<Node> rewardLight;
    Ref<Text> rewardText;
    int diamondCount = 200;
    int startCount = 5; // The stars chosen.
};

// For a store that allows no reward: the tap on a star is the answer. Nothing opens it yet.
class IosPraisePanel final : public PanelBase {
public:
    void OnStarBtnClick(int index);
    void OpenFeedBackPanel() {}

private:
    void OnInit() override;
    void OnShow(const PanelArgs& para) override;

    Ref<Node> starNode;
};

}
