#pragma once

#include "engine/ui/Control.h"
#include "screens/Prelude.h"

namespace engine {
class Image;
class Sprite;
}

namespace screens {

// Held, it makes the hero fire faster while his energy lasts. It starts locked.
class ShootButton final : public Control {
public:
    bool IsUnlocked() const { return enable; }

    // Locking it also lets it go.
    void SetEnable(bool value);

    // Names to the renderer its looks when it is unlocked and held, which its template does not show.
    void Foresee() const;

    void OnPointerDown() override;
    void OnPointerUp() override;

    void ReadFields(Fields& fields) override;

private:
    void OnCreate() override;
    void SetEffectActive(bool value) const;

    Ref<Sprite> lockSprite;
    Ref<Sprite> downSprite;
    Ref<Sprite> upSprite;
    Ref<Node> pressEffect;
    Ref<Node> pressEffect1;
    Ref<Image> image;
    bool enable = false;
};

}
