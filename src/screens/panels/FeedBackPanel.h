/*
 * Declares the feedback form, whose public callbacks feed one shared state: the chosen category
 * and the controls of the chosen layout. The controls are bound while the panel initialises, so
 * the callbacks rely on OnInit having run.
 */
#pragma once

#include "framework/ui/PanelBase.h"
#include "screens/Prelude.h"

namespace engine {
class Button;
class Text;
class TextField;
class Toggle;
}

namespace screens {

// A message to the makers: a category, a text, and ways to be reached. It stays open until the message has arrived.
class FeedBackPanel final : public PanelBase {
public:
    // The numbers 1 to 4 are what gets uploaded, and Choose also uses them to find the label to
    // highlight.
    void ImproveToggleCallBack(bool isOn) { Choose(1, isOn); }
    void ComplainToggleCallBack(bool isOn) { Choose(2, isOn); }
    void OtherToggleCallBack(bool isOn) { Choose(3, isOn); }
    void BugToggleCallBack(bool isOn) { Choose(4, isOn); }

    void UpdateAdviceCountText(std::string str);
    void SubmitCallBack();
    void SubmitSuccessCallBack(bool response, std::string payID);
    void OnClickCloseBtn() { ClosePanel(); }
    void ClosePanel() { Close(); }

    void ReadFields(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow(const PanelArgs& para) override;

    void InitScreen();
    void FindControls();
    void Listen();
    void Choose(int category, bool isOn);
    std::string ContactText() const;

    // The layout in use, upright or wide. Nearly all the controls below are found under it.
    Ref<Node> root;
    Ref<Toggle> improveToggle;
    Ref<Toggle> complainToggle;
    Ref<Toggle> otherToggle;
    Ref<Toggle> bugToggle;
    Ref<Text> improveText;
    Ref<Text> complainText;
    Ref<Text> otherText;
    Ref<Text> bugText;
    Ref<TextField> adviceInput;
    Ref<Text> countText;
    Ref<TextField> facebookInput;
    Ref<TextField> emailInput;
    Ref<TextField> phoneInput;
    Ref<Button> submitBtn;
    Ref<Button> returnBtn;
    // Without a tap on a toggle, a message goes out under this category.
    int toggleType = 1; // As the service numbers the categories.
    // The label colours of the chosen category and of the others; ReadFields can replace both.
    Color checkColor{1, 1, 1, 1};
    Color normalColor{84 / 255.0f, 142 / 255.0f, 1, 1};
};

}
