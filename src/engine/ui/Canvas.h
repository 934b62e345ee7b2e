#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace engine {

class Painter;

// A layer of the interface. Layers are drawn over the world by rising order, and equal ones as they stand in the tree.
//
//   Canvas: {order: 0}                     a root: its node becomes the screen, so positions below it are the screen's
//   Canvas: {lift: 2}                      nested: its branch is drawn, and takes taps, at that order
//   Canvas: {lift: 9, liftsTaps: false}    nested: drawn above a cover that still takes its taps
class Canvas final : public Component {
public:
    static void DrawAll(Painter& painter);

    // Gives any node a nested canvas, or uses the one it has. Lower puts the branch back among its neighbours.
    static void Lift(Node& node, int order);
    static void Lower(Node& node);

    // None for a nested canvas that has been lowered.
    std::optional<int> Order() const { return order; }
    bool LiftsTaps() const { return liftsTaps; }

    void ReadFields(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::optional<int> order;
    bool nested = false;
    bool liftsTaps = true;
};

}
