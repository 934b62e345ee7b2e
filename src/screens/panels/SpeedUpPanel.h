#pragma once

#include "engine/data/BigInt.h"
#include "framework/ui/PanelBase.h"
#include "screens/panels/VideoOffer.h"

namespace engine {
class Text;
}

namespace screens {

// Doubles the board's income for a while, for a video. The times add up.
class SpeedUpPanel final : public PanelBase {
public:
    void OnClickVideoButton();

    void ReadFields(Fields& fields) override;
    void ListHandlers(Handlers& handlers) override;

private:
    void OnShow(const PanelArgs& para) override;

    void FitScreen();
    static void OnVideoPlaySuccess();

    Ref<Text> originProfitText;
    Ref<Text> targetProfitText;
    Ref<Text> rewardTimeText;
    BigInt totalProfit = 0;
    VideoOffer offer;
};

}
