#pragma once

#include "engine/draw/Drawable.h"
#include "engine/draw/TextLayout.h"

#include <string>

namespace engine {

// A label in the world, centred on its node. Fields: text, fontSize, color, material.
class WorldText final : public Drawable {
public:
    // The screen units that one step of the font size stands for.
    static constexpr float UnitsPerPoint = 3.8f;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

    float FontSize() const { return fontSize; }
    void SetFontSize(float points);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    void SetFontMaterial(Ref<Material> value) { material = value; }

    void ReadFields(Fields& fields) override;
    void Draw(Painter& painter) override;
    void Foresee() const override;

private:
    std::string text;
    float fontSize = 10;
    Color color;
    Ref<Material> material;
    TextLayout layout;
    bool layoutIsStale = true;
};

}
