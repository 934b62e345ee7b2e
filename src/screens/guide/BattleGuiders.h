#pragma once

#include "game/data/GameEnums.h"
#include "screens/guide/Guider.h"

// The steps on the battle HUD.
namespace screens {

class GamePanel;
class Prop;
class ShootButton;

// Holds the game's time still for exactly as long as it is on show. Nothing in a paused game comes right by itself, so
// it withdraws as soon as what it asks for cannot be done.
class PausingGuider : public Guider {
protected:
    using Guider::Guider;

    GamePanel& Hud() const;
    virtual bool IsPossible() const = 0;

private:
    void LateUpdate() override;
    void OnDisable() override;

    bool isPausing = false;
};

class ShootButtonGuider final : public PausingGuider {
public:
    ShootButtonGuider() : PausingGuider(GuideType::射击按钮) {}

private:
    void GuideStart() override;
    void Update() override;
    bool IsPossible() const override;
    void PressStart();

    Ref<ShootButton> shootButton;
    Ref<Node> hand;
};

class BombPropGuider final : public PausingGuider {
public:
    BombPropGuider() : PausingGuider(GuideType::使用炸弹) {}

private:
    void GuideStart() override;
    bool IsPossible() const override;
    void PropCountChanged(PropType changed);

    Ref<Prop> prop;
    int count = 0; // Bombs owned, as last seen.
};

}
