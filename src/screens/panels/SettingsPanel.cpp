/*
 * Runs the dialog that switches effects and music on or off and steps through the languages.
 * OnInit copies the saved switches into fields and finds the current language's place in the list.
 * OnShow draws the dialog from those fields, and each click changes a field first, then passes it
 * on to the sound or text system and to the display. Both arrows move one shared index into
 * languageNames, so OnInit must have filled that list before a step is taken.
 */
#include "screens/panels/SettingsPanel.h"

#include "engine/assets/Sprite.h"
#include "engine/draw/DrawAhead.h"
#include "engine/scene/Fields.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventCenter.h"
#include "framework/events/GameEvent.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/ui/UIManager.h"
#include "game/save/LocalData.h"
#include "screens/panels/DialogMotion.h"

namespace screens {

// The template shows the switches on; off, they are shown in a copy that is never shown.
void SettingsPanel::Foresee()
{
    UIManager::ForeseePanel<SettingsPanel>();
    SettingsPanel& copy = ResourceLoader::LoadPanel("SettingsPanel")->Dormant().Get<SettingsPanel>();
    copy.effectEnable = copy.bgmEnable = false;
    // Must come after the flags and before the tree is drawn ahead, since the sprites change only
    // through this call.
    copy.ShowSwitches();
    DrawAhead::Tree(copy.GetNode());
}

void SettingsPanel::ReadFields(Fields& fields)
{
    PanelBase::ReadFields(fields);
    fields.Need("effectButton", effectButton);
    fields.Need("bgmButton", bgmButton);
    fields.Need("effectOnSprite", effectOnSprite);
    fields.Need("effectOffSprite", effectOffSprite);
    fields.Need("bgmOnSprite", bgmOnSprite);
    fields.Need("bgmOffSprite", bgmOffSprite);
}

void SettingsPanel::ListHandlers(Handlers& handlers)
{
    PanelBase::ListHandlers(handlers);
    handlers.Add("OnClickEffectButton", &SettingsPanel::OnClickEffectButton);
    handlers.Add("OnClickBgmButton", &SettingsPanel::OnClickBgmButton);
    handlers.Add("OnClickLeftButton", &SettingsPanel::OnClickLeftButton);
    handlers.Add("OnClickRightButton", &SettingsPanel::OnClickRightButton);
}

void SettingsPanel::OnInit()
{
    PanelBase::OnInit();
    effectEnable = LocalData::GetIsEffectEnable();
    bgmEnable = LocalData::GetIsBgmEnable();

    languageNames = Localization::Languages();
    const auto current = std::ranges::find(languageNames, Localization::CurrentLanguage());
    // A current language that is not in the list counts as the first, so a step to the right then
    // goes to index 1.
    languageIndex = current != languageNames.end() ? static_cast<int>(current - languageNames.begin()) : 0;
}

void SettingsPanel::OnShow(const PanelArgs& para)
{
    FitScreen();
    PanelBase::OnShow(para);
    ShowSwitches();
    ForeseeOtherLanguages();
}

// While the dialog is open, the letters that the screen would show in each other language are readied, so that a
// change of language shows at once.
void SettingsPanel::ForeseeOtherLanguages() const
{
    for (const std::string& language : languageNames)
        if (language != Localization::CurrentLanguage())
            Text::ForeseeIn(language);
}

void SettingsPanel::FitScreen()
{
    DialogMotion::Unfold(DialogMotion::Fit(GetNode(), -0.3f), DialogMotion::Gentle);
}

void SettingsPanel::ShowSwitches()
{
    effectButton->SetSprite(effectEnable ? effectOnSprite : effectOffSprite);
    bgmButton->SetSprite(bgmEnable ? bgmOnSprite : bgmOffSprite);
}

void SettingsPanel::OnClickEffectButton()
{
    effectEnable = !effectEnable;
    AudioManager::Instance().SetCategoryVolume(AudioManager::EffectCategory, effectEnable ? 1 : 0);
    LocalData::SetIsEffectEnable(effectEnable);
    ShowSwitches();
}

void SettingsPanel::OnClickBgmButton()
{
    bgmEnable = !bgmEnable;
    AudioManager::Instance().SetCategoryVolume(AudioManager::BgmCategory, bgmEnable ? 1 : 0);
    LocalData::SetIsBgmEnable(bgmEnable);
    ShowSwitches();
}

void SettingsPanel::StepLanguage(int step)
{
    const int count = static_cast<int>(languageNames.size());
    // Adding count keeps a step to the left from going negative, which % would leave negative and
    // the cast below would turn into a huge index. With 3 languages, left from 0 gives (0 - 1 + 3)
    // % 3 = 2, and right from 2 gives 0. The list must not be empty.
    languageIndex = (languageIndex + step + count) % count;
    Localization::SetCurrentLanguage(languageNames[static_cast<std::size_t>(languageIndex)]);
    // Sent after the language is set, so that a listener that reads it gets the new one.
    EventCenter::Broadcast(GameEvent::切换语言);
    ForeseeOtherLanguages();
}

}
