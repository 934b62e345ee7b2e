#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

// A crate that flies onto the home screen and bobs there until it is tapped or cleared away.
class AirDropBase : public Component {
public:
    void Init();
    void Recycle();
    virtual void OnPointerClick() { Recycle(); }

    void ListHandlers(Handlers& handlers) override;

private:
    void FlyIn();
    void FlyUpDown();

    Vec3 originPos{0};
    Tween sequence;
};

class BigAirDrop final : public AirDropBase {
public:
    void OnPointerClick() override;
};

class SmallAirDrop final : public AirDropBase {
public:
    void OnPointerClick() override;
};

}
