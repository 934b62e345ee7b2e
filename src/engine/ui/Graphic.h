#pragma once

#include "engine/core/Math.h"
#include "engine/draw/Material.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

class Painter;
struct Brush;

// Whatever is drawn in a canvas: in the order of the tree, parents first. Its node's rectangle is where it takes taps.
//
// Fields: `color`, `alpha`, `material`, and `takesTaps`, which a cover sets. Without it only the graphic on a control's
// own node takes them, and all others let them through.
class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // None is the default look.
    const Ref<Material>& GetMaterial() const { return material; }
    void SetMaterial(Ref<Material> value) { material = value; }

    bool TakesTaps() const;
    void SetTakesTaps(bool value);

    // The tint is the graphic's own colour, faded by the canvas groups above it.
    virtual void Draw(Painter& painter, Color tint) const = 0;

    // Names what it is about to draw to DrawAhead, at the largest that it will be drawn.
    virtual void Foresee() const {}

    void ReadFields(Fields& fields) override;

protected:
    Brush MakeBrush(Color tint) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Color color;
    Ref<Material> material;
    std::optional<bool> takesTaps;
};

}
