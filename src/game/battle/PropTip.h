#pragma once

#include "game/Prelude.h"

namespace game {

enum class PropType;

// A hint bubble that uses its prop when it is tapped. Its node has a BoxCollider. Fields: type.
class PropTip final : public Component {
public:
    void OnPointerClick();

    void ReadFields(Fields& fields) override;
    void Validate() const override;

private:
    void OnCreate() override;
    void OnEnable() override { UpdatePropCount(); }
    void Update() override;

    void UseProp();
    void UpdatePropCount();
    void PropCountChanged(PropType changed);

    PropType type{};
    int count = 0;
};

}
