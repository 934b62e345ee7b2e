#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// A window on a taller node, moved by dragging and by the wheel. All below it is drawn and tapped only inside its
// rectangle. Its node needs a graphic to take the drags between rows; an Image without a sprite will do.
//
// Field: `content`, a child hung by its top edge (`anchor: [0.5, 1]`, `pivot: [0.5, 1]`), as a rule with a layout that
// fits its height. The content's anchored y is then how far the list has scrolled. It may be set at any time, and is
// brought within bounds once the layout is known.
class ScrollView final : public Component, public DragHandler {
public:
    // The frame's step, after the layouts.
    static void SettleAll();

    Node& Content() const;

    // Scrolls just far enough for a node of the content to be in view.
    void Reveal(const Node& node);

    // Whether a row of the content is near enough to the view to be drawn. The margin spares what hangs over its edge,
    // such as a pointing hand.
    bool Shows(const Node& row) const;

    void ReadFields(Fields& fields) override;
    void Validate() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGrab() override;
    void OnDrag(Vec2 from, Vec2 to) override;
    void OnLetGo() override;
    void OnWheel(float notches) override;

    void Settle();
    // Says whether it got all the way.
    bool ScrollBy(float distance);

    Ref<Node> content;
    float velocity = 0;
    float draggedThisFrame = 0;
    bool held = false;
};

}
