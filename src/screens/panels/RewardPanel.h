#pragma once

#include "framework/ui/PanelBase.h"
#include "game/save/RewardData.h"
#include "screens/Prelude.h"

#include <deque>

namespace engine {
class Image;
class Text;
}

namespace screens {

// Shows rewards and lets the player take them, by a tap or by a video. Opened with a RewardPanelData.
//
// An offer that comes while another is on show waits for its turn in the same dialog, which closes after the last.
class RewardPanel final : public PanelBase {
public:
    // The placement of the offline earnings, whose claim is reported: "triple offline earnings".
    static constexpr std::string_view OfflineSource = "3倍领取离线收益";

    // The stage gift on offer at the current level, from 1 to 3.
    static int StageGiftId();

    // Names to the renderer the dialog and every reward that it can show, alone or in cells.
    static void Foresee();

    bool HaveReceiveButton() const;
    bool HaveVideoButton() const;

    void OnClickReceiveButton();
    void OnClickVideoButton();
    void OnClickCloseButton();

    void ReadFields(Fields& fields) override;
    void ListHandlers(Handlers& handlers) override;

private:
    void OnShow(const PanelArgs& para) override;
    void OnClose() override;

    void Present();
    void InitUI();
    void ShowSingleReward();
    void DepictSingle(const RewardData& record) const;
    void ShowFewReward();

    void OnVideoPlaySuccess();
    void Claim(bool byVideo);
    void CheckGiftState() const;
    void Advance();
    void SavePendingRewards() const;

    Ref<Text> titleText;
    Ref<Node> singleRewardRoot;
    Ref<Image> singleRewardImage;
    Ref<Node> singleRewardLight;
    Ref<Text> singleRewardDesc;
    Ref<Text> singleRewardNote;
    Ref<Node> fewRewardRoot;
    Ref<Node> receiveButton;
    Ref<Node> videoButton;
    Ref<Node> closeButton;

    std::string titleDesc;
    RewardButtonType buttonType = RewardButtonType::领取;
    int videoRewardRatio = 1;
    std::vector<RewardData> formatRewardDatas;
    std::string source;

    std::deque<RewardPanelData> offers; // As they were given. The first is on show.
    Scope turn;                         // Ends with the offer on show, and with it the wait for its video.
};

}
