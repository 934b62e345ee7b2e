#pragma once

#include "game/Prelude.h"

namespace engine {
class Material;
class WorldText;
}

namespace game {

// The figure that springs from a monster at every hit. Fields: normalMaterial, critMaterial.
class DamageNumber final : public Component {
public:
    void Init(int number, bool isCrit);

    void ReadFields(Fields& fields) override;

private:
    void OnCreate() override;
    void Recycle();

    Ref<Material> normalMaterial;
    Ref<Material> critMaterial;
    Ref<WorldText> text;
};

}
