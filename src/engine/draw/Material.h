#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

namespace engine {

class Fields;

// What the shader does besides tinting. Every renderer and image has its own, so setting one never touches another.
struct MaterialProperties {
    Color fillColor;     // "_FillColor"
    float fillPhase = 0; // "_FillPhase": how far the picture has turned into the fill colour.
    float grey = 0;      // "_Grey"
    float emission = 1;  // "_Emission": 1 is the picture as it is, and more makes it glow.
    float offsetX = 0;   // "_OffsetX": scrolls a tiled picture to the left, in widths of the picture.

    // By the names above. Any other is an Error.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);
};

// How letters are dressed. Lengths are shares of the font size.
struct TextLook {
    static constexpr float MaxOutline = 0.14f;

    Color face; // Multiplies the label's own colour.
    Color outlineColor{0x24 / 255.0f, 0x1a / 255.0f, 0x3a / 255.0f, 1};
    float outline = 0.1f;
    float drop = 0.07f; // How far the outline is repeated below the letters.

    // Fields: face, outlineColor, outline, drop.
    void ReadFields(Fields& fields);
};

// Fields: fillColor, fillPhase, grey, emission, and those of a TextLook.
class Material final : public Asset {
public:
    static constexpr std::string_view Kind = "material";

    void ReadFields(Fields& fields);

    MaterialProperties properties;
    TextLook textLook;
};

}
