/*
 * Fits the panel's node and pops in what the fitting returns.
 */
#include "screens/panels/LimitPanels.h"

#include "screens/panels/DialogMotion.h"

namespace screens {

void LimitPanel::OnShow(const PanelArgs& /*para*/)
{
    DialogMotion::PopIn(DialogMotion::Fit(GetNode(), -0.3f), 0.06f, 0.233f);
}

}
