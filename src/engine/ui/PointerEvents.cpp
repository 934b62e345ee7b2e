/*
 * Passes pointer events on to signals that a template can bind, as long as the control is
 * interactable.
 */
#include "engine/ui/PointerEvents.h"

#include "engine/scene/Fields.h"

namespace engine {

void PointerEvents::ReadFields(Fields& fields)
{
    Control::ReadFields(fields);
    fields.Read("onEnter", onEnter);
    fields.Read("onExit", onExit);
    fields.Read("onDown", onDown);
    fields.Read("onUp", onUp);
    fields.Read("onClick", onClick);
}

void PointerEvents::Send(const Signal<>& signal) const
{
    // Asked anew for each event, so one that is held back is not made up for later.
    if (Interactable())
        signal.Emit();
}

}
