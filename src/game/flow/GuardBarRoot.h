#pragma once

#include "game/Prelude.h"

namespace game {

// The gate of three bars: shut at home, lowered when a level starts, and left behind by the hero's walk.
class GuardBarRoot final : public Component {
public:
    // Lowers the upper bars onto the bottom one.
    Task<> Open();

    // Slides one screen width to the left, in step with the map.
    void MoveBack();

    // Puts it back, shut. Without the animation it finishes within the call; with it the bars drop in from above.
    Task<bool> Close(bool needPlayAni);

    void ReadFields(Fields& fields) override;

private:
    void OnCreate() override;

    Ref<Node> guardBarTop;
    Ref<Node> guardBarMid;
    Ref<Node> guardBarBottom;
    Vec3 originPos{0};
    Vec3 guardBarTopStartPos{0};
    Vec3 guardBarMidStartPos{0};
    Vec3 guardBarBottomStartPos{0};
};

}
