/*
 * A two-state control that shows or hides its mark and, below a ToggleGroup, switches the others
 * off when it goes on.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"

namespace engine {

void Toggle::SetIsOn(bool value)
{
    if (std::exchange(isOn, value) == value)
        return;
    if (mark)
        mark->SetActive(value);

    if (const ToggleGroup* group = GetNode().FindInParents<ToggleGroup>(); group && value)
        for (Toggle* other : group->GetNode().AllInChildren<Toggle>(Among::All))
            if (other != this)
                other->SetIsOn(false);
    onValueChanged.Emit(value);
}

void Toggle::OnPointerClick()
{
    // Inside a group a click can only turn on, so the chosen toggle stays on.
    if (Interactable())
        SetIsOn(!isOn || GetNode().FindInParents<ToggleGroup>());
}

void Toggle::ReadFields(Fields& fields)
{
    Control::ReadFields(fields);
    fields.Read("isOn", isOn);
    if (fields.Read("mark", mark))
        mark->SetActive(isOn);
}

}
