#pragma once

#include "screens/Prelude.h"

namespace screens {

class ShootButton;

// Reminds a player who has learnt to hold the shoot button, but has not done so for a while. It covers nothing.
class ShootStayGuider final : public Component {
public:
    void ReadFields(Fields& fields) override;

private:
    void OnStart() override;
    void Update() override;

    void Show();
    void Hide();
    void PressStart();
    void PressOver();

    Ref<ShootButton> shootButton;
    Ref<Node> guideHand;
    Ref<Node> hand;
    Ref<Node> image;
    Ref<Node> image1;
    int tipPressTime = 3;
    float notPressTime = 0;
};

}
