#pragma once

#include "game/battle/HealthObject.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// One bar of the gate. It never breaks, but flinches at every blow. Its picture and its collider are children.
class GuardBar final : public HealthObject {
public:
    void BeAttack(int value) override;
    void PlayHurtAni();

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<SpriteRenderer> sprite;
};

}
