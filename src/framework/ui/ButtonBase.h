#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "framework/Prelude.h"

namespace framework {

// The game's button. It shrinks while pressed, also in a paused game, and may breathe to invite a tap.
class ButtonBase : public Button {
public:
    bool scaleAnimation = true;
    bool breath = false;
    float breathRatio = 0.05f;
    bool hasAudio = true;

    // A disabled button is grey and hears nothing.
    void SetButtonEnable(bool value);
    void SetGray(bool value);

    // The scale it returns to, for one that is scaled after its creation.
    void SetStartScale(float scaleX, float scaleY);

    void CheckPlayBreathAni();
    void PlayAudioEffect() const;

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPointerClick() override;
    void ReadFields(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override { CheckPlayBreathAni(); }
    void OnDisable() override;

private:
    Tween ScaleTo(float share);
    void OnRestored();

    float startScaleX = 1;
    float startScaleY = 1;
    Tween sequence;
    Tween press;
    bool isShrunk = false; // From a press until it is back at rest.
};

}
