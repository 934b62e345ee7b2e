#pragma once

#include "screens/guide/Guider.h"

namespace framework {
class ButtonBase;
}
namespace game {
class MergeRoot;
}

// The steps on the home screen.
namespace screens {

// Ends with the first click of a button, whatever comes of that click.
class ButtonGuider : public Guider {
protected:
    using Guider::Guider;

    void AwaitClick(ButtonBase& target);
    void GuideOver() override;

private:
    Ref<ButtonBase> button;
};

class StartButtonGuider : public ButtonGuider {
protected:
    using ButtonGuider::ButtonGuider;

private:
    void GuideStart() override;
};

class FirstStartGuider final : public StartButtonGuider {
public:
    FirstStartGuider() : StartButtonGuider(GuideType::进入第一关) {}
};

class SecondStartGuider final : public StartButtonGuider {
public:
    SecondStartGuider() : StartButtonGuider(GuideType::进入第二关) {}
};

class BuyButtonGuider final : public ButtonGuider {
public:
    BuyButtonGuider() : ButtonGuider(GuideType::购买角色) {}

private:
    void GuideStart() override;
};

// Asks for a merge of the first two slots, for as long as both hold a first-level hero.
class MergeGuider final : public Guider {
public:
    MergeGuider() : Guider(GuideType::合成角色) {}

private:
    void GuideStart() override;
    void Update() override;
    void SweepHand() const;

    Ref<MergeRoot> mergeroot;
};

}
