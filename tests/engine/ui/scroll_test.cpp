/*
 * Checks scrolling by drag, wheel and code, and a list that makes cells only for the items in
 * view. The scroll tests move a content of 3000 behind a view of 1000, which leaves 2000 to
 * scroll. The list tests fill cells from a data source that counts its calls, so needless refills
 * and cells that are not reused show up as numbers.
 */
#include "engine/ui/controls/recyclable_list.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

class UiScroll : public UiTest {
protected:
    // A view 1000 long on a content of 3000.
    ScrollRect& AddScroll(Axis axis) {
        auto& scroll = Box(*root, {0, 0, 1000, 1000}).AddComponent<ScrollRect>(axis);
        // A size delta of 0 across the axis makes the content exactly as wide as the view.
        scroll.CreateContent().GetTransform().SetSizeDelta(axis == Axis::Vertical ? Vector2(0, 3000)
                                                                                  : Vector2(3000, 0));
        return scroll;
    }
};

TEST_F(UiScroll, ADragCancelsTheClickAndCoastsToAnExactRest) {
    ScrollRect& scroll = AddScroll(Axis::Vertical);
    auto& button = AddButton(scroll.content->Object(), {0, 0, 1000, 3000});
    int changes = 0;
    scroll.onValueChanged.Add(scroll, [&](Vector2) { ++changes; });
    Tap({500, 100});
    EXPECT_EQ(clicks, 1);

    Press({500, 100});
    MoveTo({500, 400}, 10);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_NEAR(scroll.content->AnchoredPosition().y, 300, 0.01);
    Release();
    EXPECT_EQ(clicks, 1);
    // 300 units in 10 steps is 30 a step, or 1800 a second at 60 steps a second.
    EXPECT_NEAR(scroll.Velocity().y, 1800, 150);
    RunSeconds(3);
    EXPECT_GT(scroll.content->AnchoredPosition().y, 1000);
    // Counting starts afresh after the coasting, so a content that still crept by tiny amounts
    // would be caught.
    changes = 0;
    RunFrames(10);
    EXPECT_EQ(changes, 0);

    Press({500, 400});
    MoveTo({500, 200}, 5);
    RunSeconds(0.5);
    Release();
    EXPECT_EQ(scroll.Velocity(), Vector2()) << "a finger that has stopped throws nothing";
}

TEST_F(UiScroll, TheEndsAreElasticOrHard) {
    ScrollRect& scroll = AddScroll(Axis::Horizontal);
    Press({100, 500});
    MoveTo({900, 500}, 5);
    // The finger moves 800 past the start, but the elastic end lets the content follow only part
    // of the way.
    EXPECT_THAT(scroll.content->AnchoredPosition().x, testing::AllOf(testing::Gt(100), testing::Lt(500)));
    Release();
    RunSeconds(1);
    EXPECT_EQ(scroll.HorizontalNormalizedPosition(), 0);

    for (const auto movement : {ScrollRect::Movement::Elastic, ScrollRect::Movement::Clamped}) {
        scroll.movement = movement;
        scroll.SetHorizontalNormalizedPosition(0.9F);
        scroll.SetVelocity({-5000, 0});
        // 0.9 leaves 200 to the end, and five frames at 5000 a second cover about 400, so the
        // content has reached the end by the check. Only the elastic one may be beyond it.
        RunFrames(5);
        EXPECT_EQ(scroll.HorizontalNormalizedPosition() > 1, movement == ScrollRect::Movement::Elastic);
        RunSeconds(1);
        EXPECT_EQ(scroll.HorizontalNormalizedPosition(), 1);
        EXPECT_EQ(scroll.Velocity(), Vector2());
    }
}

TEST_F(UiScroll, TheWheelAndScrollIntoViewStayWithinTheContent) {
    ScrollRect& scroll = AddScroll(Axis::Vertical);
    MoveTo({500, 500});
    Send(input::Wheel{{0, 3}});
    // The content is already at its top, which is position 1, so turning the wheel up changes
    // nothing.
    EXPECT_EQ(scroll.VerticalNormalizedPosition(), 1);
    Send(input::Wheel{{0, -2}});
    EXPECT_EQ(scroll.content->AnchoredPosition().y, 2 * scroll.scrollSensitivity);

    GameObject& low = Box(scroll.content->Object(), {0, 500, 100, 100});
    GameObject& high = Box(scroll.content->Object(), {0, 2000, 100, 100});
    scroll.ScrollIntoView(low.GetTransform());
    // The content moves only as far as it must: an item below the view stops at the bottom edge,
    // one above it at the top edge.
    EXPECT_EQ(Bounds(low).y, 0);
    scroll.ScrollIntoView(high.GetTransform());
    EXPECT_EQ(Bounds(high).Max().y, 1000);

    scroll.content->SetSizeDelta({0, 400});
    RunSeconds(1);
    // A content shorter than the view rests against the top: 1000 - 400 = 600.
    EXPECT_EQ(scroll.content->WorldBounds(), (Rect{0, 600, 1000, 400}));
}

// Names each cell for its item, and hides that of item 5.
class Numbers : public Component, public IListDataSource {
public:
    int GetItemCount() override { return count; }
    void SetCell(GameObject& cell, int index) override {
        ++fills;
        cell.SetName(std::to_string(index));
        // Nothing here shows the cell again, so the list itself has to do so when it reuses the
        // cell for another item.
        if (index == 5) cell.SetActive(false);
    }

    int count = 1000, fills = 0;
};

class UiList : public UiTest {
protected:
    // Four lanes, and five lines in view.
    void AddList(Axis axis) {
        list = Box(*root, {0, 0, 1000, 1000}).AddComponent<RecyclableList>(axis);
        list->CreateContent();
        list->cellTemplate = {"cell", [](GameObject& cell) { cell.AddComponent<Image>(); }};
        list->cellSize = axis == Axis::Vertical ? Vector2(220, 180) : Vector2(180, 220);
        list->spacing = {20, 20};
        numbers = Spawn<Numbers>();
        list->SetDataSource(numbers.Get());
        list->ReloadData();
    }
    std::size_t ShownCells() const { return list->content->Object().GetComponentsInChildren<Image>().size(); }

    Ref<RecyclableList> list;
    Ref<Numbers> numbers;
};

TEST_F(UiList, OnlyTheCellsInViewExist) {
    AddList(Axis::Vertical);
    // Item 6 is in the second line and third lane: x is 30 + 2 * 240 = 510, and y is 1000 - 200 -
    // 180 = 620.
    EXPECT_EQ(Bounds(*list->CellAt(6)), (Rect{510, 620, 220, 180}));
    RunFrames(3);
    // Each of the 20 cells is filled once, and idle frames fill none again. One fewer is shown
    // because item 5 is hidden.
    EXPECT_EQ(numbers->fills, 20);
    EXPECT_EQ(ShownCells(), 19U);

    MoveTo({500, 500});
    for (int i = 0; i < 30; ++i) Send(input::Wheel{{0, -1}});
    EXPECT_EQ(list->CellAt(0), nullptr);
    EXPECT_EQ(ShownCells(), 20U);
    list->ScrollToItem(999);
    EXPECT_EQ(list->CellAt(999)->Name(), "999");
    EXPECT_EQ(Bounds(*list->CellAt(999)), (Rect{750, 0, 220, 180}));
    // A view that cuts through lines can show parts of six, so 6 * 4 = 24 cells are enough at any
    // position.
    EXPECT_LE(list->content->ChildCount(), 24);
}

TEST_F(UiList, AHorizontalListFillsColumnByColumn) {
    AddList(Axis::Horizontal);
    EXPECT_EQ(Bounds(*list->CellAt(6)), (Rect{200, 270, 180, 220}));
    list->ScrollToItem(400);
    // Item 400 opens column 100, so it is in the top lane, and it stops at the right edge: 1000 -
    // 180 = 820.
    EXPECT_EQ(Bounds(*list->CellAt(400)), (Rect{820, 750, 180, 220}));
    EXPECT_EQ(ShownCells(), 20U);
}

TEST_F(UiList, ReloadingKeepsOrResetsThePosition) {
    AddList(Axis::Vertical);
    list->ScrollToItem(500);
    const Ref<GameObject> cell = list->CellAt(500);
    cell->SetName("stale");
    list->ReloadData(RecyclableList::Scroll::Keep);
    // The same cell object still stands for item 500 and has been filled again.
    EXPECT_EQ(cell->Name(), "500");

    numbers->count = 100;
    list->ReloadData(RecyclableList::Scroll::Keep);
    // 100 items end far before the old position, so the kept position is pulled back to the new
    // end.
    EXPECT_EQ(Bounds(*list->CellAt(99)).y, 0);

    numbers->count = 3;
    list->Object().SetActive(false);
    // The reload happens while the list is inactive, and its result must still be there once the
    // list is shown. Without Keep the position returns to the top.
    list->ReloadData();
    list->Object().SetActive(true);
    RunFrames();
    EXPECT_EQ(ShownCells(), 3U);
    EXPECT_EQ(Bounds(*list->CellAt(0)).Max().y, 1000);

    DestroyImmediate(*numbers);
    RunFrames();
    // The data source is gone by now, and the list must then empty itself instead of calling it.
    list->ReloadData();
    EXPECT_EQ(ShownCells(), 0U);
}

}  // namespace
