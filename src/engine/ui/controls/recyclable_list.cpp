/*
 * Shows a long list through a small set of reused cells. A reload sets a flag, and the next
 * refresh of an active list takes the count, resizes the content, works out which items are in
 * view, frees the cells of the others and places and fills the rest. LateUpdate refreshes after
 * the base class has moved the content, so the cells keep up with the scrolling.
 */
#include "engine/ui/controls/recyclable_list.h"

#include "engine/base/log.h"
#include "engine/ui/layout/layout_group.h"

namespace engine {

void RecyclableList::ReloadData(Scroll scroll) {
    if (!content) CreateContent();
    reloadDue = true;
    // With the pivot that CreateContent sets, the start does not depend on the content's length,
    // so the jump can come before the new count is known.
    if (scroll == Scroll::ToStart) JumpToStart();
    if (!IsActiveAndEnabled()) return;
    ForceLayout();
    Refresh();
}

GameObject* RecyclableList::CellAt(int index) const {
    const auto cell = std::ranges::find(cells, index, &Cell::index);
    return index < 0 || cell == cells.end() ? nullptr : cell->object.Get();
}

void RecyclableList::ScrollToItem(int index) {
    ReloadIfDue();
    if (index < 0 || index >= count) return;
    Reveal(ItemRect(index).Inset({-padding.left, -padding.bottom, -padding.right, -padding.top}));
    Refresh();
}

void RecyclableList::LateUpdate() {
    ReloadIfDue();
    ScrollRect::LateUpdate();
    Refresh();
}

int RecyclableList::Lanes() const {
    const int across = 1 - Index(GetAxis());
    const float room = content->LocalRect().Inset(padding).Size()[across];
    return lanes > 0 ? lanes : CellsThatFit(room, cellSize[across], spacing[across]);
}

Rect RecyclableList::ItemRect(int index) const {
    const int along = Index(GetAxis()), across = 1 - along, laneCount = Lanes();
    const Rect room = content->LocalRect().Inset(padding);
    const int line = index / laneCount, lane = index % laneCount;
    Vector2 offset;  // rightward and downward
    offset[along] = line * (cellSize[along] + spacing[along]);
    offset[across] = (room.Size()[across] - RunLength(laneCount, cellSize[across], spacing[across])) / 2 +
                     lane * (cellSize[across] + spacing[across]);
    return {room.x + offset.x, room.Max().y - offset.y - cellSize.y, cellSize.x, cellSize.y};
}

// From the first to one past the last.
std::pair<int, int> RecyclableList::ItemsInView() const {
    const int along = Index(GetAxis());
    const Rect view = Viewport().LocalRect(), room = content->LocalRect().Inset(padding);
    const Vector2 origin(content->LocalPosition());
    const float passed =
        GetAxis() == Axis::Vertical ? origin.y + room.Max().y - view.Max().y : view.x - origin.x - room.x;
    const float pitch = std::max(cellSize[along] + spacing[along], 1.0F);
    const auto firstOf = [this](double line) { return std::clamp(Truncate(line * Lanes()), 0, count); };
    // The added spacing drops a line as soon as its cells are gone, while the gap after it still
    // shows. With 3 lanes, cells of 200, spacing 10, a view of 500 and 420 passed, floor(430 /
    // 210) = 2 and ceil(920 / 210) = 5, so items 6 to 14 are in view.
    return {firstOf(std::floor((passed + spacing[along]) / pitch)),
            firstOf(std::ceil((passed + view.Size()[along]) / pitch))};
}

void RecyclableList::SizeContent() {
    const int along = Index(GetAxis());
    // 7 items in 3 lanes take 6 / 3 + 1 = 3 lines; without a case of its own, an empty list would
    // take 1.
    const int lines = count == 0 ? 0 : (count - 1) / Lanes() + 1;
    Vector2 size = content->SizeDelta();
    size[along] = RunLength(lines, cellSize[along], spacing[along]) +
                  (GetAxis() == Axis::Vertical ? padding.top + padding.bottom : padding.left + padding.right);
    content->SetSizeDelta(size);
}

void RecyclableList::Recount() {
    // Cleared before the source is asked, so a reload that it requests meanwhile stays due.
    reloadDue = false;
    count = HasSource() ? std::max(source->GetItemCount(), 0) : 0;
    for (Cell& cell : cells) cell.filled = false;
    SizeContent();
    StayInRange();
}

RecyclableList::Cell& RecyclableList::CellFor(int index) {
    auto cell = std::ranges::find(cells, index, &Cell::index);
    if (cell != cells.end()) return *cell;
    cell = std::ranges::find(cells, kSpare, &Cell::index);
    if (cell == cells.end()) cell = cells.insert(cells.end(), {Instantiate(cellTemplate, content.Get())});
    cell->index = index;
    cell->filled = false;
    return *cell;
}

void RecyclableList::Refresh() {
    // A reload that the source asks for while it fills a cell waits for the next frame.
    if (!content || !IsActiveAndEnabled() || std::exchange(refreshing, true)) return;
    RunLogged([this] { ShowItemsInView(); });
    refreshing = false;
}

void RecyclableList::ShowItemsInView() {
    if (reloadDue) Recount();
    SizeContent();
    const auto [first, end] = ItemsInView();
    std::erase_if(cells, [](const Cell& cell) { return !cell.object; });
    for (Cell& cell : cells) {
        // Freed before any cell is handed out, so those that scroll off are reused before new ones
        // are made.
        if (cell.index < first || cell.index >= end) cell.index = kSpare;
    }
    // Checked at each step, since SetCell runs the source's code, which may ask for a reload or
    // destroy the source.
    for (int index = first; index < end && content && HasSource() && !reloadDue; ++index) {
        Cell& cell = CellFor(index);
        Transform& transform = cell.object->GetTransform();
        const Rect place = ItemRect(index);
        transform.SetSize(cellSize);
        transform.SetLocalPosition({place.Min() + cellSize * transform.Pivot(), 0});
        if (std::exchange(cell.filled, true)) continue;
        cell.object->SetActive(true);
        RunLogged([&] { source->SetCell(*cell.object, index); });
    }
    for (const Cell& cell : cells) {
        // Left to the end, so a spare that was reused above is not switched off and on again.
        if (cell.index == kSpare && cell.object) cell.object->SetActive(false);
    }
}

}  // namespace engine
