/*
 * Hides the test banner at its start if ads are on, and fits the debug dialog to the screen.
 */
#include "screens/testing/TestScreens.h"

#include "screens/panels/DialogMotion.h"
#include "sdk/startup/GameConfig.h"

namespace screens {

void TestBanner::OnStart()
{
    if (GameConfig::Instance().haveAd)
        GetNode().SetActive(false);
}

void SDKDebugPanel::OnShow(const PanelArgs& /*para*/)
{
    DialogMotion::Fit(GetNode(), -0.5f);
}

}
