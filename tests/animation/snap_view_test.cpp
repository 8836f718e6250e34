/*
 * Drives a five-item snap scroll view with drags, velocities and direct calls, then compares its
 * scroll position and one running log of its events. The items are 100 wide and 20 apart with 100
 * of padding at both ends, so the content is 780 wide in a view of 300. That leaves 480 to scroll
 * and puts the items at 0, 0.25, 0.5, 0.75 and 1.
 */
#include "kit_fixture.h"
#include "snap_fixture.h"

using namespace engine;

namespace {

class SnapView : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        view = MakeSnapView(Box(*root, {400, 0, 300, 200}));
        view->OnBeginScrollEvent.Add(*view, [this] { events += "begin "; });
        view->OnEndedScrollEvent.Add(*view, [this] { events += "end "; });
        view->OnChangeItemIndexEvent.Add(*view, [this](int index) { events += Format("{} ", index); });
        RunFrames();
    }

    // The pointer rests for half a second before the release, so that the nearest item decides and
    // not the speed of the drag.
    void DragSlowly(float distance) {
        Press({650, 100});
        MoveTo(pointer - Vector2(distance, 0), 2);
        RunSeconds(0.5);
        Release();
    }
    float Position() const { return view->HorizontalNormalizedPosition(); }

    Ref<Varnolt::UI::SnapScrollView> view;
    std::string events;
};

// 220 of 480 is 0.458, which is closer to item 2 at 0.5 than to item 1 at 0.25.
TEST_F(SnapView, ASlowReleaseSnapsToTheNearestItemOnce) {
    DragSlowly(220);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Position(), 0.5F);
    EXPECT_EQ(events, "begin 2 end ");
}

TEST_F(SnapView, ACoastSnapsOnceItIsSlowEnough) {
    for (const float limit : {0.0F, 150.0F}) {
        // The second pass starts where the first one snapped to, so the view goes back first and
        // the log is cleared after that.
        view->GoItemPos(0, true);
        events.clear();
        view->_snapLimitVelocity = limit;
        view->SetVelocity({-600, 0});
        RunSeconds(0.5);
        EXPECT_EQ(events, "");
        RunSeconds(limit == 0 ? 3 : 0.7);
        EXPECT_FLOAT_EQ(Position(), 0.5F);
        EXPECT_EQ(events, "2 end ");
    }
}

TEST_F(SnapView, ATieGoesToTheLowerItem) {
    view->SetHorizontalNormalizedPosition(0.375F);
    RunSeconds(1);
    EXPECT_EQ(events, "1 end ");
}

TEST_F(SnapView, CodeMovesItWithoutASnap) {
    EXPECT_EQ(view->TotalItemCount(), 6);
    // Only the 2 leaves an entry in the log: the view is already at 0, and -1 and 6 are no items.
    for (const int index : {0, -1, 6, 2}) view->GoItemPos(index, true);
    EXPECT_FLOAT_EQ(Position(), 0.5F);
    view->GoItemPos(4, false);
    Step(0.125);
    EXPECT_FLOAT_EQ(Position(), 0.75F);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Position(), 1);
    EXPECT_EQ(events, "2 4 ");
}

TEST_F(SnapView, ALockedViewIgnoresDrags) {
    view->SetDragLock(true);
    DragSlowly(220);
    RunSeconds(1);
    EXPECT_EQ(Position(), 0);
    EXPECT_EQ(events, "");
}

TEST_F(SnapView, NoStepAndNoRoomToScrollGiveOnePosition) {
    auto& flat = Box(*root, {0, 500, 300, 200}).AddComponent<Varnolt::UI::SnapScrollView>();
    flat.RTF_Item = flat.CreateContent().AddChild("item").GetTransform();
    flat.content->SetSizeDelta({300, 0});
    flat.Init();
    flat.ResetItemNormals();
    EXPECT_EQ(flat.TotalItemCount(), 1);
    flat.GoItemPos(0, false);
    RunSeconds(0.5);
    // A NaN from dividing by a scroll range of zero would fail this comparison too.
    EXPECT_EQ(flat.content->AnchoredPosition().x, 0);
}

}  // namespace
