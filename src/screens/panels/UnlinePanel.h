#pragma once

#include "framework/ui/PanelBase.h"
#include "screens/Prelude.h"

namespace screens {

// Says that there is no network, for as long as there is none. It is in nobody's way: the game goes on without one.
class UnlinePanel final : public PanelBase {};

}
