#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Fades a whole branch. Fields: `alpha`, and `blocksTaps`; when that is off, taps pass through all of the branch.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    bool BlocksTaps() const { return blocksTaps; }
    void SetBlocksTaps(bool value) { blocksTaps = value; }

    void ReadFields(Fields& fields) override;

private:
    float alpha = 1;
    bool blocksTaps = true;
};

}
