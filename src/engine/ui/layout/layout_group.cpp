/*
 * Lays out the children of a row, column or grid, one axis at a time. Each pass starts from
 * Items(), which gives the children that take part; Measure adds up what they ask for, and Arrange
 * turns that and the group's present size into a start and a size for each child. Put then writes
 * those to the child's transform. Starts count from the left or top edge, and only Put turns them
 * into upward coordinates. Widths must be settled before heights, because a grid derives its rows
 * from its width.
 */
#include "engine/ui/layout/layout_group.h"

namespace engine {
namespace {

// The share of the spare room that lies to the left or above.
float ShareBefore(Vector2 alignment, Axis axis) {
    // Alignment counts y upward, so the top, y = 1, leaves a share of 0 above.
    return axis == Axis::Horizontal ? alignment.x : 1 - alignment.y;
}

Vector2 With(Vector2 vector, Axis axis, float value) {
    vector[Index(axis)] = value;
    return vector;
}

}  // namespace

// Three cells of 100 with spacing 10 take 3 * 110 - 10 = 320. No cells take 0, not minus one
// spacing.
float RunLength(int cells, float cellSize, float spacing) {
    return cells > 0 ? cells * (cellSize + spacing) - spacing : 0;
}

// The last cell needs no gap after it, so one spacing is added first: 320 gives 330.01 / 110,
// which is 3 cells. The 0.01 keeps an exact fit from being rounded down to one cell fewer.
int CellsThatFit(float length, float cellSize, float spacing) {
    return std::max(1, Truncate((length + spacing + 0.01F) / (cellSize + spacing)));
}

// The result points into `children` and is refilled by the next call. Don't call this, Measure or
// Shape of the same group while looping over it.
const std::vector<const LayoutItem*>& LayoutGroup::Items() {
    if (hierarchy.Changed()) {
        children.clear();
        for (const Transform* child : GetTransform().Children()) {
            if (child->Object().ActiveInHierarchy()) children.emplace_back(child->Object());
        }
    }
    // Filtered anew on every call, since ignoreLayout can change while the hierarchy stays the
    // same.
    items.clear();
    for (const LayoutItem& child : children) {
        if (!child.IsIgnored()) items.push_back(&child);
    }
    return items;
}

float LayoutGroup::Padding(Axis axis) const {
    return axis == Axis::Horizontal ? padding.left + padding.right : padding.top + padding.bottom;
}

// `size` excludes the padding. With 400 of room, 320 of content, left padding 10 and centring, the
// start is 10 + 80 * 0.5 = 50. Content larger than the room makes the difference negative, so when
// centred it sticks out equally on both sides.
float LayoutGroup::AlignedStart(Axis axis, float size) const {
    return (axis == Axis::Horizontal ? padding.left : padding.top) +
           (Room(axis) - size) * ShareBefore(childAlignment, axis);
}

// Both anchors go to the left or top edge, so the anchored position is simply the distance from
// there to the pivot. For start 50, size 100 and a pivot in the middle that is 100, written as
// -100 on the vertical axis. A mere move is not reported.
bool LayoutGroup::Put(Transform& child, Axis axis, float start, float size) {
    const bool horizontal = axis == Axis::Horizontal;
    child.SetAnchorMin(With(child.AnchorMin(), axis, horizontal ? 0 : 1));
    child.SetAnchorMax(With(child.AnchorMax(), axis, horizontal ? 0 : 1));
    const float toPivot = start + size * ShareBefore(child.Pivot(), axis);
    child.SetAnchoredPosition(With(child.AnchoredPosition(), axis, horizontal ? toPivot : -toPivot));
    return Resize(child, axis, size);
}

LayoutSizes LinearLayoutGroup::MeasureChild(const LayoutItem& child, Axis axis) const {
    const float own = child.GetTransform().Size()[Index(axis)];
    // A child that is not controlled gives its present size as both minimum and preferred, so it
    // is never squeezed.
    LayoutSizes sizes = Controls(axis) ? child.Measure(axis) : LayoutSizes{own, own, 0};
    // Raises to 1 only what is below it; a child that asks for 2 still gets twice the share.
    if (axis == Axis::Horizontal ? expandChildWidth : expandChildHeight)
        sizes.flexible = std::max(sizes.flexible, 1.0F);
    return sizes;
}

LayoutSizes LinearLayoutGroup::Measure(Axis axis) {
    const auto& row = Items();
    const auto combine = [along = axis == direction](float a, float b) { return along ? a + b : std::max(a, b); };
    LayoutSizes total;
    for (const LayoutItem* child : row) {
        const LayoutSizes sizes = MeasureChild(*child, axis);
        total = {combine(total.min, sizes.min), combine(total.preferred, sizes.preferred),
                 combine(total.flexible, sizes.flexible)};
    }
    // With a cell size of 0 the run is just the gaps: three children with spacing 10 add 20.
    const float gaps = Padding(axis) + (axis == direction ? RunLength(static_cast<int>(row.size()), 0, spacing) : 0);
    return {total.min + gaps, total.preferred + gaps, total.flexible};
}

bool LinearLayoutGroup::Arrange(Axis axis) {
    return axis == direction ? ArrangeAlong() : ArrangeAcross(axis);
}

bool LinearLayoutGroup::ArrangeAlong() {
    const LayoutSizes total = Measure(direction);
    const float length = GetTransform().Size()[Index(direction)];
    // Two children of minimum 50 and preferred 100 with spacing 10 total 110 and 210. A length of
    // 160 lies halfway, so each gets 75.
    const float towardPreferred = InverseLerp(total.min, total.preferred, length);
    // Room beyond the preferred total goes to the flexible children: with 310 for the same pair,
    // one of flexible 1 grows to 200 and one of 0 stays at 100.
    const float perFlexible = total.flexible > 0 ? std::max(length - total.preferred, 0.0F) / total.flexible : 0;
    const float used = Lerp(total.min, total.preferred, towardPreferred) + perFlexible * total.flexible;

    bool resized = false;
    // The totals include the padding, but AlignedStart adds it itself, so it is taken off here.
    float start = AlignedStart(direction, used - Padding(direction));
    for (const LayoutItem* child : Items()) {
        const LayoutSizes sizes = MeasureChild(*child, direction);
        const float slot = Lerp(sizes.min, sizes.preferred, towardPreferred) + perFlexible * sizes.flexible;
        const float size = Controls(direction) ? slot : sizes.preferred;
        // A child smaller than its slot is aligned within it. `|=` still calls Put for every
        // child, where `||` would stop placing them after the first change.
        resized |=
            Put(child->GetTransform(), direction, start + (slot - size) * ShareBefore(childAlignment, direction), size);
        start += slot + spacing;
    }
    return resized;
}

bool LinearLayoutGroup::ArrangeAcross(Axis axis) {
    bool resized = false;
    for (const LayoutItem* child : Items()) {
        const LayoutSizes sizes = MeasureChild(*child, axis);
        const bool fills = Controls(axis) && sizes.flexible > 0;
        // The minimum wins over the room, so a child may stick out of the group. One that is not
        // controlled keeps its own size even when it is set to expand.
        const float size = std::max(sizes.min, fills ? Room(axis) : std::min(Room(axis), sizes.preferred));
        resized |= Put(child->GetTransform(), axis, AlignedStart(axis, size), size);
    }
    return resized;
}

Vector2Int GridLayoutGroup::Shape() {
    const int count = static_cast<int>(Items().size());
    if (count == 0) return {0, 0};
    // Capped by the count, so that two items in a grid of five columns are aligned as a run of
    // two. It is at least 1, so the division below holds.
    const int across =
        std::min(count, columns > 0 ? columns : CellsThatFit(Room(Axis::Horizontal), cellSize.x, spacing.x));
    // Rounds up: 7 items, 3 across, give 9 / 3 = 3 rows.
    return {across, (count + across - 1) / across};
}

LayoutSizes GridLayoutGroup::Measure(Axis axis) {
    const int i = Index(axis);
    const float length = RunLength(Shape()[i], cellSize[i], spacing[i]) + Padding(axis);
    return {length, length, 0};
}

bool GridLayoutGroup::Arrange(Axis axis) {
    const int i = Index(axis);
    const Vector2Int shape = Shape();
    const float start = AlignedStart(axis, RunLength(shape[i], cellSize[i], spacing[i]));
    bool resized = false;
    int index = 0;
    for (const LayoutItem* child : Items()) {
        // With 3 across, item 4 lands in column 1 of row 1, counting from 0. An empty group has a
        // shape of 0 but never enters the loop.
        const int line = axis == Axis::Horizontal ? index % shape.x : index / shape.x;
        resized |= Put(child->GetTransform(), axis, start + line * (cellSize[i] + spacing[i]), cellSize[i]);
        ++index;
    }
    return resized;
}

}  // namespace engine
