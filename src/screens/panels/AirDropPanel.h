#pragma once

#include "framework/ui/PanelBase.h"
#include "game/save/RewardData.h"
#include "screens/panels/VideoOffer.h"

namespace screens {

// What is in a crate: heroes for the board's empty slots, then props and coins. All of it for a video, or nothing.
class AirDropPanel : public PanelBase {
public:
    static int GetRandomRoleLevel();

    // Names to the renderer both crates' dialogs, and every reward that a crate can hold.
    static void Foresee();

    void OnClickVideoButton();

    void ReadFields(Fields& fields) override;
    void ListHandlers(Handlers& handlers) override;

protected:
    void OnShow(const PanelArgs& para) override;
    void OnClose() override;
    virtual void SetRewardCount() {}

    int roleCount = 0;
    int propCount = 0;
    int coinCount = 0;
    bool isBigAirDrop = false;

private:
    void InitRewardDatas();
    void InitUI();
    std::string_view Placement() const;
    static void OnVideoPlaySuccess(const std::vector<RewardData>& rewards);

    Ref<Node> rewardRoot;
    std::vector<RewardData> formatRewardDatas;
    VideoOffer offer;
};

// Eight rewards.
class BigAirDropPanel final : public AirDropPanel {
    void SetRewardCount() override;
};

// Four rewards.
class SmallAirDropPanel final : public AirDropPanel {
    void SetRewardCount() override;
};

}
