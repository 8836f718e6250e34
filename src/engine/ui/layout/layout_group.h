#pragma once

#include "engine/ui/layout/layout.h"

namespace engine {

// Places its active children, in order, from the top left. They keep their pivots; their anchors are the group's to
// set.
class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    Sides padding;
    // Where the children sit when they leave room, as one of the anchor:: points.
    Vector2 childAlignment = anchor::kCenter;

    bool ArrangesChildren() const override { return true; }

protected:
    const std::vector<const LayoutItem*>& Items();
    float Padding(Axis axis) const;
    // The size inside the padding.
    float Room(Axis axis) const { return GetTransform().Size()[Index(axis)] - Padding(axis); }
    // How far from the left or top edge something of that size starts.
    float AlignedStart(Axis axis, float size) const;
    // Returns whether the size changed.
    static bool Put(Transform& child, Axis axis, float start, float size);

private:
    std::vector<LayoutItem> children;
    std::vector<const LayoutItem*> items;
    HierarchyWatch hierarchy;
};

// A row or a column.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing;
    // Sizes the children by what they ask for. Otherwise they keep the size they have.
    bool controlChildWidth = false, controlChildHeight = false;
    // Shares the spare room among all the children, as if each were flexible.
    bool expandChildWidth = false, expandChildHeight = false;

    LayoutSizes Measure(Axis axis) override;
    bool Arrange(Axis axis) override;

protected:
    LinearLayoutGroup(Axis direction, float spacing) : spacing(spacing), direction(direction) {}

private:
    bool Controls(Axis axis) const { return axis == Axis::Horizontal ? controlChildWidth : controlChildHeight; }
    LayoutSizes MeasureChild(const LayoutItem& child, Axis axis) const;
    bool ArrangeAlong();
    bool ArrangeAcross(Axis axis);

    Axis direction;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    explicit HorizontalLayoutGroup(float spacing = 0) : LinearLayoutGroup(Axis::Horizontal, spacing) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    explicit VerticalLayoutGroup(float spacing = 0) : LinearLayoutGroup(Axis::Vertical, spacing) {}
};

// Equal cells, row by row.
class GridLayoutGroup : public LayoutGroup {
public:
    explicit GridLayoutGroup(Vector2 cellSize = {100, 100}, Vector2 spacing = {}, int columns = 0)
        : cellSize(cellSize), spacing(spacing), columns(columns) {}

    Vector2 cellSize, spacing;
    int columns;  // 0 for as many as fit

    LayoutSizes Measure(Axis axis) override;
    bool Arrange(Axis axis) override;

private:
    // The columns and rows in use.
    Vector2Int Shape();
};

// The length of a run of equal cells, and how many of them a length holds (one at least).
float RunLength(int cells, float cellSize, float spacing);
int CellsThatFit(float length, float cellSize, float spacing);

}  // namespace engine
