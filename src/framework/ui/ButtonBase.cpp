/*
 * Scales a button's node while it is pressed, lets it breathe at rest, plays its click sound and
 * greys its images and labels. Two tweens act on the same scale, both measured from the start
 * scale: a press pauses the breathing, and the end of the release tween resumes it through
 * OnRestored. `isShrunk` spans that time, so that OnDisable knows when it has to restore the scale
 * itself.
 */
#include "framework/ui/ButtonBase.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/MaterialManager.h"

namespace framework {
namespace {

constexpr float PressedShare = 0.95f;
constexpr float PressSeconds = 0.1f;
constexpr float BreathStepSeconds = 0.5f;

}

void ButtonBase::ReadFields(Fields& fields)
{
    Button::ReadFields(fields);
    fields.Read("scaleAnimation", scaleAnimation);
    fields.Read("breath", breath);
    fields.Read("breathRatio", breathRatio);
    fields.Read("hasAudio", hasAudio);
}

void ButtonBase::OnCreate()
{
    Button::OnCreate();
    SetStartScale(GetNode().Scale().x, GetNode().Scale().y);
}

// A button that is switched off under the finger never hears the release, and a pooled one has lost its tweens.
void ButtonBase::OnDisable()
{
    if (std::exchange(isShrunk, false)) {
        // Killed first, or the tween could overwrite the scale set below.
        press.Kill();
        GetNode().SetScale({startScaleX, startScaleY});
    }
}

void ButtonBase::SetStartScale(float scaleX, float scaleY)
{
    startScaleX = scaleX;
    startScaleY = scaleY;

    // A breath that is under way has the old scale built in.
    if (sequence.IsAlive()) {
        sequence.Kill();
        CheckPlayBreathAni();
    }
}

// Also resumes a breath that a press has paused, since a living sequence is kept and only played
// on.
void ButtonBase::CheckPlayBreathAni()
{
    if (!breath)
        return;

    if (!sequence.IsAlive()) {
        sequence = Tween::Sequence(*this).Loop();
        // With a ratio of 0.05 the scale goes to 1.05, 1, 0.95 and 1 times the start, so a loop
        // takes two seconds and joins up with itself.
        for (const float share : {1 + breathRatio, 1.0f, 1 - breathRatio, 1.0f})
            sequence.Then(Tween::Scale(GetNode(), startScaleX * share, BreathStepSeconds).Eased(Ease::Linear));
    }
    sequence.Play();
}

// Kills the previous press tween, so that a quick release does not compete with the shrinking. The
// tween is returned for the caller to attach a completion.
Tween ButtonBase::ScaleTo(float share)
{
    press.Kill();
    press = Tween::Scale(GetNode(), Vec2(startScaleX, startScaleY) * share, PressSeconds);
    return press.Eased(Ease::Linear).Unscaled();
}

void ButtonBase::OnPointerDown()
{
    Button::OnPointerDown();
    if (scaleAnimation) {
        isShrunk = true;
        sequence.Pause();
        ScaleTo(PressedShare);
    }
}

void ButtonBase::OnPointerUp()
{
    Button::OnPointerUp();
    if (scaleAnimation)
        ScaleTo(1).OnComplete({this, &ButtonBase::OnRestored});
}

void ButtonBase::OnRestored()
{
    isShrunk = false;
    CheckPlayBreathAni();
}

void ButtonBase::OnPointerClick()
{
    Button::OnPointerClick();
    PlayAudioEffect();
}

void ButtonBase::PlayAudioEffect() const
{
    if (hasAudio)
        AudioManager::Instance().Play(AudioName::按钮点击);
}

void ButtonBase::SetButtonEnable(bool value)
{
    SetGray(!value);
    SetEnabled(value);
}

void ButtonBase::SetGray(bool value)
{
    // The grey material is only asked for when turning grey; turning back hands out a null
    // material instead.
    const Ref<Material> material = value ? MaterialManager::Instance().GetUIGrayMaterial() : nullptr;
    for (Image* image : GetNode().AllInChildren<Image>())
        image->SetMaterial(material);
    for (Text* label : GetNode().AllInChildren<Text>())
        if (label->IsPlain())
            label->SetMaterial(material);
}

}
