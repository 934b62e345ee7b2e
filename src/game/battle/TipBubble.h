#pragma once

#include "game/Prelude.h"

namespace game {

enum class PropType;

// The hints above the hero's head, of which one shows at a time. Fields: energyTip, bombTip, healTip.
class TipBubble final : public Component {
public:
    bool isTiping() const;

    // A hint can come at any moment of a battle, so the pictures of all of them, the props' icons included, are named
    // to the renderer as it begins.
    void Foresee() const;

    void ShowEnergyTip();
    void HideEnergyTip() { energyTip->SetActive(false); }

    // In a battle these show only while the prop's button can be used, and say whether they did.
    bool ShowBombTip();
    void HideBombTip() { bombTip->SetActive(false); }
    bool ShowHealTip();
    void HideHealTip() { healTip->SetActive(false); }

    void ReadFields(Fields& fields) override;

private:
    void OnStart() override;
    bool ShowPropTip(Node& tip, PropType type) const;

    Ref<Node> energyTip;
    Ref<Node> bombTip;
    Ref<Node> healTip;
};

}
