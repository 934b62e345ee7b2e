#pragma once

#include "framework/ui/PanelBase.h"
#include "screens/Prelude.h"

namespace screens {

// Congratulates a player who has come to the end of something.
class LimitPanel : public PanelBase {
    void OnShow(const PanelArgs& para) override;
};

// The last level has been won.
class LevelLimitPanel final : public LimitPanel {};

// The highest hero has been merged.
class MergeLimitPanel final : public LimitPanel {};

}
