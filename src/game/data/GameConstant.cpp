/*
 * Sets the game's shared values that are known only at run time. SetDefaultValue copies starting
 * amounts and limits out of the global table, which must be loaded by then, and FitCamera derives
 * the view from the screen.
 */
#include "game/data/GameConstant.h"

#include "engine/core/Screen.h"
#include "engine/draw/Camera.h"
#include "engine/draw/CameraRig.h"
#include "game/data/GlobalExcelData.h"

namespace game {

void GameConstant::SetDefaultValue()
{
    DefaultCoinCount = GlobalExcelData::GetGlobalConfig("DefaultCoin");
    DefaultDiamondCount = GlobalExcelData::GetGlobalConfig("DefaultDiamond");
    DefaultProp1Count = GlobalExcelData::GetGlobalConfig("DefaultProp1");
    DefaultProp2Count = GlobalExcelData::GetGlobalConfig("DefaultProp2");
    DefaultProp3Count = GlobalExcelData::GetGlobalConfig("DefaultProp3");
    DefaultProp4Count = GlobalExcelData::GetGlobalConfig("DefaultProp4");
    MaxMergeLevel = GlobalExcelData::GetGlobalConfig("MaxMergeLevel");
    MaxGameLevel = GlobalExcelData::GetGlobalConfig("MaxGameLevel");
    AirDropRefreshTime = GlobalExcelData::GetGlobalConfig("AirDropRefreshTime");

    const int startingHeroes = GlobalExcelData::GetGlobalConfig("DefaultCamera");
    // Cleared first, so a second call does not append to the old list. With 4 slots and 2 starting
    // heroes the loop makes "1,1,0,0," and the last comma is then dropped.
    DefaultStageData.clear();
    for (int slot = 0; slot < SlotCount; ++slot)
        DefaultStageData += slot < startingHeroes ? "1," : "0,";
    DefaultStageData.pop_back();
}

float GameConstant::ShortScreenScale(float factor)
{
    constexpr float ReferenceRatio = 1.7777778f;
    // The squatter the screen, the larger the result: a height of 1.5 widths and a factor of 1
    // give about 1.28.
    return ScreenHeight < ReferenceHeight ? 1 + (ReferenceRatio - ScreenHeight / ScreenWidth) * factor : 1;
}

void GameConstant::FitCamera(CameraRig& rig)
{
    constexpr float ViewWidth = 18;
    constexpr float DeckHeight = 830;

    const float aspect = Screen::Width / Screen::Height();
    // The orthographic size is half the view's height. An aspect of 0.5 gives 18, so a view 36
    // high and 18 wide.
    rig.SetOrthographicSize(ViewWidth / (2 * aspect));

    const float viewHeight = 2 * Camera::Main().OrthographicSize();
    GameScreenWidth = aspect * viewHeight;
    // Takes off the deck's share of the height: on a screen 1660 high, half of the view is left.
    GameScreenHeight = (Screen::Height() - DeckHeight) / Screen::Height() * viewHeight;
}

}
