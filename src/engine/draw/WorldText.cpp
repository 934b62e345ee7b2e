/*
 * Draws a text at its node and lays it out only when needed. SetText and SetFontSize mark the
 * layout stale, and the next Draw arranges it once; colour and material are applied while drawing
 * and need no new layout.
 */
#include "engine/draw/WorldText.h"

#include "engine/draw/DrawAhead.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Fields.h"

#include <utility>

namespace engine {

void WorldText::SetText(std::string_view value)
{
    text = value;
    layoutIsStale = true;
}

void WorldText::SetFontSize(float points)
{
    fontSize = points;
    layoutIsStale = true;
}

void WorldText::ReadFields(Fields& fields)
{
    fields.Read("text", text);
    fields.Read("fontSize", fontSize);
    fields.Read("color", color);
    fields.Read("material", material);
}

void WorldText::Foresee() const
{
    DrawAhead::Text(text);
}

void WorldText::Draw(Painter& painter)
{
    // The empty box sets no limit to the lines.
    if (std::exchange(layoutIsStale, false))
        layout.Arrange(text, {.size = fontSize * UnitsPerPoint}, {});
    layout.Draw(painter, ArtPose(), {color, Properties()}, material ? material->textLook : TextLook());
}

}
