#pragma once

#include "engine/draw/CameraRig.h"
#include "engine/scene/Fields.h"
#include "game/data/GameConstant.h"
#include "screens/Prelude.h"

namespace screens {

// Fits the battle's view to the screen, before anything looks through it.
class FitScreen final : public Component {
public:
    void ReadFields(Fields& fields) override { fields.Need("virtualCamera", virtualCamera); }

private:
    void OnCreate() override { GameConstant::FitCamera(*virtualCamera); }

    Ref<CameraRig> virtualCamera;
};

}
