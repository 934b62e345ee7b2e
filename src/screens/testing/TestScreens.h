#pragma once

#include "framework/ui/PanelBase.h"
#include "screens/Prelude.h"

namespace screens {

// Stands where the banner would be, and only while ads are off.
class TestBanner final : public Component {
    void OnStart() override;
};

// Stands for an interstitial. Nothing opens it.
class TestInsertAdPanel final : public PanelBase {};

// The dialog around SDKDebugManager.
class SDKDebugPanel final : public PanelBase {
    void OnShow(const PanelArgs& para) override;
};

}
