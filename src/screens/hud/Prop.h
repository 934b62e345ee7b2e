#pragma once

#include "game/data/GameEnums.h"
#include "screens/Prelude.h"

namespace engine {
class Image;
class Text;
}

namespace screens {

// A prop's button in battle. While it is locked, disabled or cooling down, its mask lies over it and takes its taps.
class Prop final : public Component {
public:
    bool CanUse() const;

    // Uses one, or opens the shop if there is none.
    void OnClick();

    void ReadFields(Fields& fields) override;
    void ListHandlers(Handlers& handlers) override;

private:
    static constexpr float cd = 5;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void UseProp();
    void UpdatePropCount();
    void PropCountChanged(PropType changed);
    void OnClickTipBubble(PropType tapped);
    void DisableProp();
    void EnableProp();
    void ShowLockText();

    PropType type = PropType::空;
    Ref<Text> countText;
    Ref<Image> cdMask;
    Ref<Text> cdText;
    int count = 0;
    bool isUnlocked = false;
    float time = 0; // Seconds of cool-down left.
};

}
