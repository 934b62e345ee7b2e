/*
 * Reads whether a control acts, and refuses one whose graphics take no taps.
 */
#include "engine/ui/Control.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Control::ReadFields(Fields& fields)
{
    fields.Read("interactable", interactable);
}

void Control::Validate() const
{
    // Holds for an empty range too, so having no graphic is also refused.
    if (std::ranges::none_of(GetNode().AllInChildren<Graphic>(Among::All), &Graphic::TakesTaps))
        throw Error("nothing takes its taps: give the node an Image, which needs no sprite");
}

}
