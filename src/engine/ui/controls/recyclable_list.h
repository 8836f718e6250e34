#pragma once

#include <vector>

#include "engine/scene/catalog.h"
#include "engine/ui/controls/scroll_rect.h"

namespace engine {

class IListDataSource {
public:
    virtual ~IListDataSource() = default;
    virtual int GetItemCount() = 0;
    // The cell is active, and may have shown another item before. Deactivating it leaves its place empty.
    virtual void SetCell(GameObject& cell, int index) = 0;
};

// A scrolling grid that has cells only for the items in view. A vertical one fills row by row, a horizontal one column
// by column; the grid is centred across. Builders call CreateContent, as for any scroll view.
class RecyclableList : public ScrollRect {
public:
    using ScrollRect::ScrollRect;

    Template cellTemplate;
    Vector2 cellSize{200, 200}, spacing;
    Sides padding;
    // The columns of a vertical list or the rows of a horizontal one; 0 for as many as fit.
    int lanes = 0;

    // The source, usually a component, is forgotten when it is destroyed. It is first asked at the next reload, which
    // comes by itself at the end of the frame.
    template <class Source>
    void SetDataSource(Source* value) {
        source = value;
        sourceOwner = value;
        reloadDue = true;
    }

    // Asks for the count and fills the cells in view again: at once, or for an inactive list when it is next shown.
    enum class Scroll { ToStart, Keep };
    void ReloadData(Scroll scroll = Scroll::ToStart);

    int ItemCount() const { return count; }
    // None for an item that is out of view.
    GameObject* CellAt(int index) const;
    void ScrollToItem(int index);

protected:
    void LateUpdate() override;

private:
    struct Cell {
        Ref<GameObject> object;
        int index = kSpare;
        bool filled = false;
    };
    static constexpr int kSpare = -1;

    bool HasSource() const { return source && !sourceOwner.IsGone(); }
    int Lanes() const;
    // In the content's own space.
    Rect ItemRect(int index) const;
    std::pair<int, int> ItemsInView() const;
    void ReloadIfDue() {
        if (reloadDue) ReloadData(Scroll::Keep);
    }
    void Recount();
    void SizeContent();
    Cell& CellFor(int index);
    void Refresh();
    void ShowItemsInView();

    IListDataSource* source = nullptr;
    Owner sourceOwner = Owner::None();
    int count = 0;
    bool reloadDue = false, refreshing = false;
    std::vector<Cell> cells;
};

}  // namespace engine
