/*
 * Arranges the active children of a node in a row, a column or a grid. The base class measures the
 * content through ContentSize, fits the node to it if asked, and hands the content's rectangle to
 * PlaceChildren. A hash of the sizes and positions tells the frame's step which layouts are out of
 * date. Subclasses only measure and place, and both must go by the same spacing.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Running.h"

#include <bit>
#include <ranges>

namespace engine {
namespace {

// A layout that fits its content may change the one around it, which then needs another pass.
constexpr int DeepestNesting = 8;

auto ActiveChildren(const Node& node)
{
    return node.Children() | std::views::filter(&Node::IsActive);
}

// The size of the children in a line along one axis.
Vec2 LineSize(const Node& node, int along, float gap)
{
    Vec2 size(0);
    int count = 0;
    for (const Node* child : ActiveChildren(node)) {
        // The gap comes before each child but the first: three children of 50 with a gap of 10
        // take 170.
        size[along] += child->Size()[along] + (count++ > 0 ? gap : 0);
        size[1 - along] = std::max(size[1 - along], child->Size()[1 - along]);
    }
    return size;
}

}

void Layout::RebuildChanged()
{
    bool changed = true;
    // Stops after the first pass that finds nothing to do. What still changes after the last pass
    // is found again at the next call.
    for (int pass = 0; changed && pass < DeepestNesting; ++pass) {
        changed = false;
        for (Layout* layout : Running<Layout>::All()) {
            if (layout->builtFor != layout->Fingerprint()) {
                layout->Rebuild();
                changed = true;
            }
        }
    }
}

void Layout::RebuildNow()
{
    const std::vector<Layout*> outerFirst = GetNode().AllInChildren<Layout>();
    // Inner layouts go first, so that an outer one measures children that already have their
    // fitted size.
    for (Layout* layout : outerFirst | std::views::reverse)
        layout->Rebuild();
}

void Layout::Rebuild()
{
    Node& node = GetNode();
    const Vec2 before(padding.left, padding.bottom);
    const Vec2 after(padding.right, padding.top);
    const Vec2 content = ContentSize();
    const Vec2 fitted = before + content + after;
    node.SetSize({fitWidth ? fitted.x : node.Size().x, fitHeight ? fitted.y : node.Size().y});

    // The room left over is shared out by align: with 300 wide, 10 of padding on each side and
    // content of 100, 180 is left, and 0.5 starts the content 100 from the left. A fitted axis has
    // none left.
    const Vec2 corner = node.LocalRect().min + before + (node.Size() - fitted) * align;
    PlaceChildren({corner, corner + content});
    // Taken last, because it includes the positions just set; taken earlier, it would differ at
    // the next look and cause another rebuild.
    builtFor = Fingerprint();
}

// All that the places depend on. Looking is so cheap that nodes need not tell anyone of their changes.
std::uint64_t Layout::Fingerprint() const
{
    constexpr std::uint64_t Stir = 0x9e3779b97f4a7c15;
    std::uint64_t hash = std::bit_cast<std::uint64_t>(GetNode().Size()) * Stir;
    for (const Node* child : GetNode().Children()) {
        if (child->IsActive()) {
            // Rotating between the steps makes the order of the children count, so swapping two of
            // equal size is noticed.
            hash = std::rotl(hash ^ std::bit_cast<std::uintptr_t>(child), 29) * Stir;
            hash = std::rotl(hash ^ std::bit_cast<std::uint64_t>(child->Size()), 29) * Stir;
            hash = std::rotl(hash ^ std::bit_cast<std::uint64_t>(child->AnchoredPosition()), 29) * Stir;
        }
    }
    return hash;
}

void Layout::Place(Node& child, Vec2 share, Vec2 point)
{
    // The local position is that of the pivot. A child 100 wide with its pivot at 0.5, whose left
    // edge (share 0) belongs at 20, is put at 70.
    child.SetLocalPosition({point + (child.Pivot() - share) * child.Size(), child.LocalPosition().z});
}

void Layout::ReadFields(Fields& fields)
{
    if (std::vector<float> edges; fields.Read("padding", edges)) {
        // Checked before the entries are read by index.
        if (edges.size() != 4)
            fields.Source().Refuse("the padding is [left, top, right, bottom]");
        padding = {edges[0], edges[1], edges[2], edges[3]};
    }
    fields.Read("spacing", spacing);
    fields.Read("align", align);
    fields.Read("fitWidth", fitWidth);
    fields.Read("fitHeight", fitHeight);
}

void Layout::OnEnable()
{
    Running<Layout>::Enter(this);
}

void Layout::OnDisable()
{
    Running<Layout>::Leave(this);
}

Vec2 RowLayout::ContentSize() const
{
    return LineSize(GetNode(), 0, spacing.x);
}

void RowLayout::PlaceChildren(const Rect& content) const
{
    // The same share of the child and of the content are brought together, so align.y of 0 lines
    // up the lower edges and 1 the upper ones.
    Vec2 pen(content.min.x, Lerp(content.min.y, content.max.y, align.y));
    for (Node* child : ActiveChildren(GetNode())) {
        Place(*child, {0, align.y}, pen);
        pen.x += child->Size().x + spacing.x;
    }
}

Vec2 ColumnLayout::ContentSize() const
{
    return LineSize(GetNode(), 1, spacing.y);
}

void ColumnLayout::PlaceChildren(const Rect& content) const
{
    // The y axis points up, so the pen starts at the top and moves down by subtraction.
    Vec2 pen(Lerp(content.min.x, content.max.x, align.x), content.max.y);
    for (Node* child : ActiveChildren(GetNode())) {
        Place(*child, {align.x, 1}, pen);
        pen.y -= child->Size().y + spacing.y;
    }
}

void GridLayout::ReadFields(Fields& fields)
{
    Layout::ReadFields(fields);
    fields.Need("cell", cell);
    fields.Need("columns", columns);
    // The column count is a divisor in both measuring and placing.
    if (columns < 1)
        fields.Source().Refuse("a grid has at least one column");
}

Vec2 GridLayout::ContentSize() const
{
    const int count = static_cast<int>(std::ranges::distance(ActiveChildren(GetNode())));
    // Rows are rounded up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    const Vec2 cells(std::min(count, columns), (count + columns - 1) / columns);
    // Each cell brings a spacing along and the last one is taken off again, which without children
    // would leave a negative size.
    return count > 0 ? cells * (cell + spacing) - spacing : Vec2(0);
}

void GridLayout::PlaceChildren(const Rect& content) const
{
    const Vec2 first(content.min.x + cell.x / 2, content.max.y - cell.y / 2);
    int index = 0;
    for (Node* child : ActiveChildren(GetNode())) {
        // With 3 columns, index 4 lands in column 1 of row 1, both counted from 0.
        Place(*child, Vec2(0.5f), first + Vec2(index % columns, -(index / columns)) * (cell + spacing));
        ++index;
    }
}

}
