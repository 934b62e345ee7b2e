/*
 * Moves and scales its node once, at creation, if the screen is lower than the configured limit;
 * at exactly that height or above, the node keeps its usual place.
 */
#include "screens/hud/FitShortScreen.h"

#include "engine/core/Screen.h"
#include "engine/scene/Fields.h"

namespace screens {

void FitShortScreen::ReadFields(Fields& fields)
{
    fields.Need("below", below);
    fields.Read("anchor", anchor);
    fields.Read("pivot", pivot);
    fields.Read("at", at);
    fields.Read("scale", scale);
}

void FitShortScreen::OnCreate()
{
    if (Screen::Height() >= below)
        return;

    Node& placed = GetNode();
    placed.SetAnchors({anchor, anchor});
    placed.SetPivot(pivot);
    placed.SetAnchoredPosition(at);
    placed.SetScale(scale);
}

}
