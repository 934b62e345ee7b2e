/*
 * Declares the testers' panel: button handlers, which ListHandlers registers by name, and
 * references to the scene objects they work on.
 */
#pragma once

#include "framework/ui/PanelBase.h"
#include "screens/Prelude.h"

namespace engine {
class Sprite;
class TextField;
}
namespace framework {
class ButtonBase;
}

namespace screens {

// The testers' panel, behind the home screen's level label in the debug run mode.
class GMPanel final : public PanelBase {
public:
    void OnSaveMergeLevel();
    void OnSaveGameLevel();
    void OnSaveTestGroup();

    void OnClickSourceSwitch();
    void OnClickAdSwitch();
    void OnClickAddCoin();
    void OnClickAddDiamond();
    void OnClickServices();

    void ReadFields(Fields& fields) override;
    void ListHandlers(Handlers& handlers) override;

private:
    void OnShow(const PanelArgs& para) override;

    void FitScreen();
    void ShowSwitches();

    // ReadFields asks for all of these references, and the other methods use them without a null
    // check.
    Ref<TextField> mergeLevelInput;
    Ref<TextField> gameLevelInput;
    Ref<TextField> testGroupInput;
    Ref<ButtonBase> sourceSwitchButton;
    Ref<ButtonBase> adSwitchButton;
    // Both switch buttons share this pair of sprites.
    Ref<Sprite> switchOnSprite;
    Ref<Sprite> switchOffSprite;
};

}
