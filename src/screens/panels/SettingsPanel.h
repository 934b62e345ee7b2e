#pragma once

#include "framework/ui/PanelBase.h"
#include "screens/Prelude.h"

namespace engine {
class Image;
class Sprite;
}

namespace screens {

// Sound, music and language. Each choice takes effect, and is saved, at once.
class SettingsPanel final : public PanelBase {
public:
    // Names to the renderer the dialog with its switches either way.
    static void Foresee();

    void OnClickEffectButton();
    void OnClickBgmButton();
    void OnClickLeftButton() { StepLanguage(-1); }
    void OnClickRightButton() { StepLanguage(1); }

    void ReadFields(Fields& fields) override;
    void ListHandlers(Handlers& handlers) override;

private:
    void OnInit() override;
    void OnShow(const PanelArgs& para) override;

    void FitScreen();
    void ShowSwitches();
    void ForeseeOtherLanguages() const;
    void StepLanguage(int step);

    Ref<Image> effectButton;
    Ref<Image> bgmButton;
    Ref<Sprite> effectOnSprite;
    Ref<Sprite> effectOffSprite;
    Ref<Sprite> bgmOnSprite;
    Ref<Sprite> bgmOffSprite;
    bool effectEnable = true;
    bool bgmEnable = true;
    std::vector<std::string> languageNames;
    int languageIndex = 0;
};

}
