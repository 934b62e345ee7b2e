#pragma once

#include "engine/data/BigInt.h"
#include "game/Prelude.h"

namespace engine {
class CanvasGroup;
class Text;
}

namespace game {

// "+120", rising and fading over the place where coins came in.
class CoinFlyTextItem final : public Component {
public:
    void Init(const BigInt& count, float time);

private:
    void OnCreate() override;
    void Recycle();

    Ref<Text> text;
    Ref<CanvasGroup> canvasGroup;
};

}
