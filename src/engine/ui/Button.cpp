/*
 * Passes a click on to onClick while the control is interactable, and reads that handler after
 * Control's fields.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Fields.h"

namespace engine {

void Button::OnPointerClick()
{
    if (Interactable())
        onClick.Emit();
}

void Button::ReadFields(Fields& fields)
{
    Control::ReadFields(fields);
    fields.Read("onClick", onClick);
}

}
