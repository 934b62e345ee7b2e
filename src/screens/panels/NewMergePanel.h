#pragma once

#include "framework/ui/PanelBase.h"
#include "screens/Prelude.h"

namespace engine {
class RigGraphic;
class Text;
}

namespace screens {

// Presents a hero who has been merged for the first time, and offers diamonds for a video. Opened with his level.
class NewMergePanel final : public PanelBase {
public:
    // Names to the renderer the dialog as it presents the hero of that level, and what follows it.
    static void Foresee(int heroLevel);

    void OnClickVideoButton();

    void ReadFields(Fields& fields) override;
    void ListHandlers(Handlers& handlers) override;

private:
    void OnShow(const PanelArgs& para) override;
    void OnClose() override;
    void ShowHero();
    void OnVideoPlaySuccess();

    Ref<RigGraphic> spine;
    Ref<Text> levelText;
    Ref<Text> rewardText;
    Ref<Node> lighting;
    int level = 0;
    int rewardCount = 0;
};

}
