#pragma once

#include "framework/ui/PanelBase.h"
#include "screens/Prelude.h"

namespace engine {
class Text;
}
namespace framework {
class ButtonBase;
}
namespace game {
class MergeRoot;
struct RewardData;
}

namespace screens {

// The screen of the idle loop: the merge board, the side buttons, and the way into the next level.
// Opened with one bool, which is true to offer no offline earnings. What its buttons open is in HomePanelButtons.cpp,
// and how all that is readied for the renderer in HomePanelAhead.cpp.
class HomePanel final : public PanelBase {
public:
    // Names to the renderer what greets the player as the screen opens at that level.
    static void ForeseeGreeting(int level);

    Ref<Node> airDropRoot;
    Ref<MergeRoot> mergeRoot;
    Ref<Node> leftRoot;
    Ref<Node> rightRoot;
    Ref<ButtonBase> startButton;
    Ref<Text> levelText;

    // Starts the level at once, and slides out of its way. Only the first call counts.
    void StartGame();

    // For the air-drop dialogs: the next crate is due one refresh time after they close.
    void SetTimeOutCheckAirDrop();

    void RefreshPanelText();
    void CheckShowGift();

    void OnClickStartButton();
    void OnClickShopButton();
    void OnClickSpeedUpButton();
    void OnClickGiftButton();
    void OnClickTaskButton();
    void OnClickSettingsPanel();
    void OnClickLevelText();

    void ReadFields(Fields& fields) override;
    void ListHandlers(Handlers& handlers) override;

private:
    static constexpr int FirstAirDropLevel = 4;
    static constexpr int FirstRatingLevel = 8;
    static constexpr int LastWarnedLevel = 5;

    // Whether Fight warns first, in one of the first levels.
    static bool IsHeroTooWeak(int level);

    void OnInit() override;
    void OnShow(const PanelArgs& para) override;
    void OnClose() override;

    Task<> Greet(bool isOnline);
    Task<bool> CheckOffLineTime(bool isOnline);
    Task<bool> CheckShowPraise();
    void CheckShowGuider();
    void ForeseeAhead();
    Task<> ForeseeOneByOne();
    void ForeseeNewHero();
    void OnLanguageSwitched();

    void CheckShowAirDrop();
    void SpawnSmallAirDrop();
    void RecycleAirDrop();
    void CloseWithAnimation();

    static RewardData FormatGiftRewardData(int type, const std::string& count);

    bool firstShowAirDrop = true;
    bool leaving = false;
    Scope foresight; // Ends with what is being named, when it starts anew.
};

}
