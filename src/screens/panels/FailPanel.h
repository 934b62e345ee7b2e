#pragma once

#include "screens/panels/ResultPanel.h"

namespace engine {
class Image;
}

namespace screens {

// Follows the hero's death. While it counts down, a video revives him; after that the only way is home.
class FailPanel final : public ResultPanel {
public:
    void OnClickReviveButton();
    void OnClickSkipButton();

    void ReadFields(Fields& fields) override;
    void ListHandlers(Handlers& handlers) override;

private:
    void OnInit() override;
    void OnShow(const PanelArgs& para) override;
    void Update() override;

    void OfferRevive(bool value) const;
    void OnVideoPlaySuccess();

    Ref<Node> countDownRoot;
    Ref<Image> countDownFillImage;
    Ref<Text> countDownText;
    Ref<Node> reviveButtonRoot;
    int countDownTime = 4;
    float timeRemaining = 0;
    int lastSecond = 0;
};

}
