#pragma once

#include "game/Ports.h"
#include "screens/Prelude.h"

namespace engine {
class Text;
}

namespace screens {

class GameBannerRoot;
class LevelProgressBar;
class Prop;
class ShootButton;

// The screen of a running level: the wave bar, the props and the shoot button on the deck, and banners over the field.
class GamePanel final : public BattleHud {
public:
    Ref<LevelProgressBar> progressBar;
    Ref<Node> moveRoot;
    Ref<Node> skillRoot;
    Ref<ShootButton> shootButton;
    Ref<GameBannerRoot> bannerRoot;
    Ref<Text> levelText;

    Prop& PropButton(PropType type) const;

    void InitWave(int totalWave, bool haveBoss) override;
    void SetCurrentWave(int currentWave) override;
    void ShowBanner(GameBannerType type) override;
    void SetShootButtonEnable(bool value) override;
    void ReleaseShootButton() override;
    bool CanUseProp(PropType type) const override;

    void CloseWithAnimation();
    void RefreshPanelText();

    void ReadFields(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow(const PanelArgs& para) override;
    void OnClose() override;
    void FitScreen() const;
    void ForeseeDialogs() const;
};

}
