#pragma once

#include "game/Prelude.h"

namespace game {

// Two portraits that part and clap together. Its animation calls ShowNewImage as they meet, and Recycle at its end.
class MergeEffect final : public Component {
public:
    // To be set after Init.
    Callback<> showNewImageAction;

    void Init(int originLevel, float itemScale);
    void ShowNewImage();
    void Recycle();

    void ListHandlers(Handlers& handlers) override;
};

}
