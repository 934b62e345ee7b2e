/*
 * Reaches material values in two ways: by name while the game runs, and from fields when a
 * material is read. Unknown names throw.
 */
#include "engine/draw/Material.h"

#include "engine/scene/Fields.h"

namespace engine {
namespace {

// Answers which member a name stands for rather than its value, so that reading and writing share
// one table. A new number needs a line only here to work for both.
float MaterialProperties::*FloatNamed(std::string_view name)
{
    if (name == "_FillPhase")
        return &MaterialProperties::fillPhase;
    if (name == "_Grey")
        return &MaterialProperties::grey;
    if (name == "_Emission")
        return &MaterialProperties::emission;
    if (name == "_OffsetX")
        return &MaterialProperties::offsetX;
    throw Error("A material has no number called \"{}\".", name);
}

}

float MaterialProperties::GetFloat(std::string_view name) const
{
    return this->*FloatNamed(name);
}

void MaterialProperties::SetFloat(std::string_view name, float value)
{
    this->*FloatNamed(name) = value;
}

void MaterialProperties::SetColor(std::string_view name, Color value)
{
    if (name != "_FillColor")
        throw Error("A material has no colour called \"{}\".", name);
    fillColor = value;
}

void TextLook::ReadFields(Fields& fields)
{
    fields.Read("face", face);
    fields.Read("outlineColor", outlineColor);
    fields.Read("outline", outline);
    fields.Read("drop", drop);
    // Tested after reading, so the value now in force is what counts, and both ends of the range
    // are allowed.
    if (outline < 0 || outline > MaxOutline)
        fields.Source().Refuse(fmt::format("an outline is a share of the font size, from 0 to {}", MaxOutline));
}

void Material::ReadFields(Fields& fields)
{
    fields.Read("fillColor", properties.fillColor);
    fields.Read("fillPhase", properties.fillPhase);
    fields.Read("grey", properties.grey);
    fields.Read("emission", properties.emission);
    // The text look reads from the same fields, so its keys stand beside the ones above and must
    // not clash with them.
    textLook.ReadFields(fields);
}

}
