/*
 * Lets a tester overwrite saved progress, flip switches and add currency from one panel. Each save
 * button reads its text field, checks the value, stores it, refreshes what depends on it, and then
 * shows a toast with the outcome. The switches write straight to the shared settings, and
 * ShowSwitches reads them back to choose the sprites. A rejected value leaves the save untouched.
 */
#include "screens/testing/GMPanel.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "framework/ui/ButtonBase.h"
#include "framework/ui/Toast.h"
#include "framework/ui/UIManager.h"
#include "game/data/GlobalExcelData.h"
#include "game/data/Terms.h"
#include "game/flow/GameManager.h"
#include "game/merge/MergeManager.h"
#include "game/save/ABTestController.h"
#include "game/save/LocalData.h"
#include "screens/panels/DialogMotion.h"
#include "screens/testing/TestScreens.h"
#include "sdk/config/SDKLocalData.h"
#include "sdk/startup/GameConfig.h"

namespace screens {
namespace {

constexpr int HeroesWorthOfCoins = 10;
constexpr int DiamondsAdded = 2000;

// Text that is not a number counts as 0, which the range check rejects. With a `maxLevel` of 50,
// "1" and "50" pass, while "0", "51" and "abc" give nullopt.
std::optional<int> ReadLevel(const TextField& field, int maxLevel)
{
    const int level = TryParse<int>(field.GetText()).value_or(0);
    return level > 0 && level <= maxLevel ? std::optional(level) : std::nullopt;
}

void SetPlaceholder(const TextField& field, std::string_view text)
{
    field.GetNode().At("Placeholder").Get<Text>().SetText(text);
}

void Report(bool succeeded)
{
    ToastManager::ShowToast(succeeded ? "set success" : "set fail");
}

}

void GMPanel::ReadFields(Fields& fields)
{
    PanelBase::ReadFields(fields);
    fields.Need("mergeLevelInput", mergeLevelInput);
    fields.Need("gameLevelInput", gameLevelInput);
    fields.Need("testGroupInput", testGroupInput);
    fields.Need("sourceSwitchButton", sourceSwitchButton);
    fields.Need("adSwitchButton", adSwitchButton);
    fields.Need("switchOnSprite", switchOnSprite);
    fields.Need("switchOffSprite", switchOffSprite);
}

void GMPanel::ListHandlers(Handlers& handlers)
{
    PanelBase::ListHandlers(handlers);
    handlers.Add("OnSaveMergeLevel", &GMPanel::OnSaveMergeLevel);
    handlers.Add("OnSaveGameLevel", &GMPanel::OnSaveGameLevel);
    handlers.Add("OnSaveTestGroup", &GMPanel::OnSaveTestGroup);
    handlers.Add("OnClickSourceSwitch", &GMPanel::OnClickSourceSwitch);
    handlers.Add("OnClickAdSwitch", &GMPanel::OnClickAdSwitch);
    handlers.Add("OnClickAddCoin", &GMPanel::OnClickAddCoin);
    handlers.Add("OnClickAddDiamond", &GMPanel::OnClickAddDiamond);
    handlers.Add("OnClickServices", &GMPanel::OnClickServices);
}

void GMPanel::OnShow(const PanelArgs& para)
{
    FitScreen();
    PanelBase::OnShow(para);
    // The present values appear as placeholders, so the fields' own text is not set here. They are
    // read anew at each showing, not after each save.
    SetPlaceholder(*mergeLevelInput, std::to_string(LocalData::MergeLevel()));
    SetPlaceholder(*gameLevelInput, std::to_string(LocalData::GameLevel()));
    SetPlaceholder(*testGroupInput, LocalData::GetABTestGroup());
    ShowSwitches();
}

void GMPanel::FitScreen()
{
    DialogMotion::Unfold(DialogMotion::Fit(GetNode(), -0.3f), DialogMotion::Gentle);
}

// Reads both settings again instead of taking the new value, so the handlers must change the
// setting before they call it.
void GMPanel::ShowSwitches()
{
    const auto show = [this](const ButtonBase& button, bool isOn) {
        button.GetNode().Get<Image>().SetSprite(isOn ? switchOnSprite : switchOffSprite);
    };
    show(*sourceSwitchButton, SDKLocalData::IsNatureUser());
    show(*adSwitchButton, GameConfig::Instance().haveAd);
}

void GMPanel::OnSaveMergeLevel()
{
    const std::optional<int> level = ReadLevel(*mergeLevelInput, GameConstant::MaxMergeLevel);
    if (level) {
        LocalData::SetMergeLevel(*level);
        GameManager::Instance().ChangeHomePlayer();
    }
    Report(level.has_value());
}

void GMPanel::OnSaveGameLevel()
{
    const std::optional<int> level = ReadLevel(*gameLevelInput, GameConstant::MaxGameLevel);
    if (level) {
        LocalData::SetGameLevel(*level);
        GameManager::Instance().GoToHome(false);
    }
    Report(level.has_value());
}

void GMPanel::OnSaveTestGroup()
{
    const std::string& group = testGroupInput->GetText();
    // The match is exact: "a" or "A " is refused and reported as a failure.
    const bool isGroup = group == "A" || group == "B" || group == "C";
    if (isGroup) {
        LocalData::SetABTestGroup(group);
        // The group must be stored before this call and the next one, and both come before the
        // return home. The level config is fetched for its effect alone, as the result is dropped.
        ABTestController::InitGroup();
        GlobalExcelData::GetLevelConfig(1, true);
        GameManager::Instance().GoToHome(false);
    }
    Report(isGroup);
}

void GMPanel::OnClickSourceSwitch()
{
    SDKLocalData::SetIsNatureUser(!SDKLocalData::IsNatureUser());
    ShowSwitches();
}

void GMPanel::OnClickAdSwitch()
{
    GameConfig& config = GameConfig::Instance();
    // AdsController reads this flag at each request. While it is off, a reward request that passes
    // its guards pays without a video.
    config.haveAd = !config.haveAd;
    ShowSwitches();
}

void GMPanel::OnClickAddCoin()
{
    const MergeManager& board = MergeManager::Instance();
    // The gift grows with progress, because it follows the price at the recommended buying level.
    // At a price of 300 it adds 300 * 10 = 3000 coins.
    const BigInt price = board.GetCoinBuyPriceByLevel(board.recommendBuyLevel());
    LocalData::SetCoinCount(LocalData::CoinCount() + price * HeroesWorthOfCoins);
    ToastManager::ShowToast(Localization::Translate(Terms::RewardReceived));
}

void GMPanel::OnClickAddDiamond()
{
    LocalData::SetDiamondCount(LocalData::DiamondCount() + DiamondsAdded);
    ToastManager::ShowToast(Localization::Translate(Terms::RewardReceived));
}

void GMPanel::OnClickServices()
{
    UIManager::Instance().OpenPanel<SDKDebugPanel>();
}

}
