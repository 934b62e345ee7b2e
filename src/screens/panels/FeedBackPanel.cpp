/*
 * Runs the feedback form, from picking its layout to reporting how the upload went. OnInit needs
 * its order: InitScreen chooses the layout, FindControls looks the controls up inside it, and
 * Listen connects them. From then on the toggles set the category through Choose, and
 * SubmitCallBack sends it with the message and the contacts. The answer comes back to
 * SubmitSuccessCallBack, which closes the panel only on success.
 */
#include "screens/panels/FeedBackPanel.h"

#include "engine/core/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/Toast.h"
#include "game/data/Terms.h"
#include "sdk/analytics/AnalyticsController.h"
#include "sdk/native/DeviceUtils.h"

namespace screens {

void FeedBackPanel::ReadFields(Fields& fields)
{
    PanelBase::ReadFields(fields);
    fields.Read("toggleType", toggleType);
    fields.Read("checkColor", checkColor);
    fields.Read("normalColor", normalColor);
}

void FeedBackPanel::OnInit()
{
    PanelBase::OnInit();
    InitScreen();
    FindControls();
    Listen();
    // Sets the counter before anything is typed; the argument is ignored.
    UpdateAdviceCountText("");
}

void FeedBackPanel::OnShow(const PanelArgs& para)
{
    PanelBase::OnShow(para);
    AnalyticsController::Event("ui_open", "ui_name", "反馈"); // Feedback.
}

// Either layout is made for 16:9, at the scale that its template gives it, and shrinks on a squarer screen.
void FeedBackPanel::InitScreen()
{
    constexpr float ReferenceRatio = 1.7777778f;
    const auto width = static_cast<float>(Screen::PixelWidth());
    const auto height = static_cast<float>(Screen::PixelHeight());
    const bool isLandscape = height < width;

    // Both layouts are children of the panel, so the unused one has to be switched off. A square
    // screen counts as upright.
    GetNode().At(isLandscape ? "VerticalRoot" : "HorizontalRoot").SetActive(false);
    root = &GetNode().At(isLandscape ? "HorizontalRoot" : "VerticalRoot");
    // The ratio is the long side over the short one. At 1024 by 768 it is 1.333, so the layout
    // shrinks to 0.75 of its scale; at 1920 by 1080 or longer it keeps it.
    if (const float ratio = isLandscape ? width / height : height / width; ratio < ReferenceRatio)
        root->SetScale(root->Scale() * (ratio / ReferenceRatio));
    root->SetActive(true);
}

void FeedBackPanel::FindControls()
{
    // Both layouts must use the same names below their root, as one set of paths serves either.
    const auto findCategory = [this](std::string_view name, Ref<Toggle>& toggle, Ref<Text>& label) {
        Node& node = root->At("AdviceRoot/AdviceBan").At(name);
        toggle = &node.Get<Toggle>();
        label = &node.At("Label").Get<Text>();
    };
    findCategory("ImproveToggle", improveToggle, improveText);
    findCategory("ComplainToggle", complainToggle, complainText);
    findCategory("OtherToggle", otherToggle, otherText);
    findCategory("BugToggle", bugToggle, bugText);

    adviceInput = &root->At("AdviceRoot/AdviceInput").Get<TextField>();
    countText = &root->At("AdviceRoot/CountText").Get<Text>();
    facebookInput = &root->At("InfoRoot/FaceBook/InputField").Get<TextField>();
    emailInput = &root->At("InfoRoot/Email/InputField").Get<TextField>();
    phoneInput = &root->At("InfoRoot/Phone/InputField").Get<TextField>();
    submitBtn = &root->At("SubmitBtn").Get<Button>();
    // Looked up from the panel and not from the chosen root, because the title is shared by both
    // layouts.
    returnBtn = &GetNode().At("Title/ReturnBtn").Get<Button>();
}

void FeedBackPanel::Listen()
{
    returnBtn->onClick.Add({this, &FeedBackPanel::OnClickCloseBtn});
    submitBtn->onClick.Add({this, &FeedBackPanel::SubmitCallBack});
    adviceInput->onValueChanged.Add({this, &FeedBackPanel::UpdateAdviceCountText});
    improveToggle->onValueChanged.Add({this, &FeedBackPanel::ImproveToggleCallBack});
    complainToggle->onValueChanged.Add({this, &FeedBackPanel::ComplainToggleCallBack});
    otherToggle->onValueChanged.Add({this, &FeedBackPanel::OtherToggleCallBack});
    bugToggle->onValueChanged.Add({this, &FeedBackPanel::BugToggleCallBack});
}

void FeedBackPanel::Choose(int category, bool isOn)
{
    // A toggle also reports when it goes off. Acting on that would let the one just left take the
    // category back.
    if (!isOn)
        return;

    toggleType = category;
    // Raised before each comparison, so the labels count from 1 in the order listed. That order
    // must match the numbers that the toggle callbacks pass to Choose.
    int number = 0;
    for (const Ref<Text>& label : {improveText, complainText, otherText, bugText})
        label->SetColor(++number == category ? checkColor : normalColor);
}

// The field is asked, since it counts as its limit does.
void FeedBackPanel::UpdateAdviceCountText(std::string /*str*/)
{
    // The 240 here is only text; changing it does not change what the field accepts.
    countText->SetText(fmt::format("{}/240", adviceInput->Length()));
}

std::string FeedBackPanel::ContactText() const
{
    const auto part = [](const TextField& field, const char* kind) {
        // An empty field adds nothing, not even its kind. With only 555 in the phone field, the
        // whole text is 555(Phone).
        return field.GetText().empty() ? "" : field.GetText() + kind;
    };
    return part(*facebookInput, "(Facebook)") + part(*emailInput, "(Email)") + part(*phoneInput, "(Phone)");
}

void FeedBackPanel::SubmitCallBack()
{
    const std::string& message = adviceInput->GetText();
    // A message that is empty or made of spaces alone is turned down before anything is sent.
    if (message.find_first_not_of(' ') == std::string::npos)
        return ToastManager::ShowToast(Localization::Translate(Terms::MessageEmpty));

    DeviceUtils::UploadDeviceInfo(toggleType, ContactText(), message, {this, &FeedBackPanel::SubmitSuccessCallBack});
}

void FeedBackPanel::SubmitSuccessCallBack(bool response, std::string /*payID*/)
{
    // The player may have left the form while the upload was running; then neither a toast nor a
    // second close is wanted.
    if (HasClosed())
        return;

    ToastManager::ShowToast(Localization::Translate(response ? Terms::MessageSent : Terms::MessageNotSent));
    // After a failure the form stays as it was filled in, so submitting again needs no retyping.
    if (response)
        ClosePanel();
}

}
