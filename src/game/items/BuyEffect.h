#pragma once

#include "game/Prelude.h"

namespace game {

// The flourish around a token that has just been bought. Its animation calls Recycle at its end.
class BuyEffect final : public Component {
public:
    void Recycle();

    void ListHandlers(Handlers& handlers) override;
};

}
