#pragma once

#include "game/Prelude.h"

namespace game {

// Says, once for the scene, who can touch whom. No fields.
class BattleLayers final : public Component {
private:
    void OnCreate() override;
};

}
