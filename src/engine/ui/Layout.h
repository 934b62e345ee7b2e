#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {

struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// Places the active children of its node, each at its own size, by the end of any frame in which they have changed.
//
// Fields: `padding: [left, top, right, bottom]`, `spacing` (a number, or [x, y]), `align: [x, y]` (from 0 to 1 like an
// anchor; the centre by default) and `fitWidth`, `fitHeight`, which make the node as large as its content.
// A label takes part with the width of its text when it has a `fitWidth` of its own.
class Layout : public Component {
public:
    // The frame's step.
    static void RebuildChanged();

    // For a caller who needs the places before the frame ends. Covers the layouts below it too.
    void RebuildNow();

    const Padding& GetPadding() const { return padding; }
    Vec2 Spacing() const { return spacing; }

    void ReadFields(Fields& fields) override;

protected:
    virtual Vec2 ContentSize() const = 0;
    virtual void PlaceChildren(const Rect& content) const = 0;

    // Moves the child so that the point `share` of its rectangle lies at `point`.
    static void Place(Node& child, Vec2 share, Vec2 point);

    Vec2 spacing{0};
    Vec2 align{0.5f};

private:
    void OnEnable() override;
    void OnDisable() override;

    void Rebuild();
    std::uint64_t Fingerprint() const;

    Padding padding;
    bool fitWidth = false;
    bool fitHeight = false;
    std::uint64_t builtFor = 0;
};

// From left to right.
class RowLayout final : public Layout {
    Vec2 ContentSize() const override;
    void PlaceChildren(const Rect& content) const override;
};

// From top to bottom.
class ColumnLayout final : public Layout {
    Vec2 ContentSize() const override;
    void PlaceChildren(const Rect& content) const override;
};

// Row after row, each child in the middle of a cell. Further fields: `cell: [w, h]` and `columns`.
class GridLayout final : public Layout {
public:
    void ReadFields(Fields& fields) override;

private:
    Vec2 ContentSize() const override;
    void PlaceChildren(const Rect& content) const override;

    Vec2 cell{0};
    int columns = 1;
};

}
