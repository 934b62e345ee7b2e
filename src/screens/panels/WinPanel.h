#pragma once

#include "screens/panels/ResultPanel.h"

namespace screens {

// The names are reported.
enum class WinRewardType {
    无,       // None: the player skipped.
    随机道具, // Random props.
    钻石,     // Diamonds.
    金币,     // Coins.
};

// Follows the last wave. It advances the saved level, and offers one of three rewards for a video.
class WinPanel final : public ResultPanel {
public:
    void OnClickPropButton();
    void OnClickDiamondButton();
    void OnClickCoinButton();
    void OnClickSkipButton();

    // For the animation, as each reward is dealt.
    void PlayRewardEnterAudio();

    void ListHandlers(Handlers& handlers) override;

private:
    void OnInit() override;
    void OnShow(const PanelArgs& para) override;

    void RequestVideo(WinRewardType type);
    Task<> GetReward(WinRewardType type);
    void ReturnHome();

    WinRewardType selectReward = WinRewardType::无;
};

}
