/*
 * Keeps a graphic on the list for hit testing while it is enabled and takes taps, and makes the
 * brush that its subclasses draw with.
 */
#include "engine/ui/Graphic.h"

#include "engine/draw/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Running.h"

namespace engine {

bool Graphic::TakesTaps() const
{
    return takesTaps ? *takesTaps : GetNode().Find<PointerHandler>() || GetNode().Find<DragHandler>();
}

void Graphic::SetTakesTaps(bool value)
{
    takesTaps = value;
    if (IsRunning()) {
        // Leaving first keeps the graphic from being listed twice. The qualified calls skip
        // overrides, so a subclass is not enabled anew.
        Graphic::OnDisable();
        Graphic::OnEnable();
    }
}

Brush Graphic::MakeBrush(Color tint) const
{
    return {tint, material ? material->properties : MaterialProperties()};
}

void Graphic::ReadFields(Fields& fields)
{
    fields.Read("color", color);
    fields.Read("alpha", color.a);
    fields.Read("material", material);
    fields.Read("takesTaps", takesTaps);
}

// Only these are listed, so hit testing never looks at the many that are mere decoration.
void Graphic::OnEnable()
{
    if (TakesTaps())
        Running<Graphic>::Enter(this);
}

void Graphic::OnDisable()
{
    Running<Graphic>::Leave(this);
}

}
