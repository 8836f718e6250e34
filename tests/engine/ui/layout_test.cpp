/*
 * Checks where layout puts things: canvas scaling, rows, columns and grids, fitters, and text that
 * shrinks to its box. Each test builds a small tree of boxes, lets frames or ForceLayout settle
 * it, and compares the resulting rectangles. The y axis points up, and sides are given as left,
 * bottom, right, top.
 */
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

using UiLayout = UiTest;

TEST_F(UiLayout, ARootCanvasFillsTheScreen) {
    GameObject& scaled = Box(*root, {0, 0, 1242, 100});
    GameObject& plain = Box(Canvas::Create("plain", 0, Canvas::Scaling::ConstantPixels).Object(), {0, 0, 300, 100});
    GameObject& nested = Box(*root, {100, 100, 200, 200});
    nested.AddComponent<Canvas>();
    Screen::SetResolution(621, 1400, true);
    RunFrames();
    // At 621 pixels the root keeps its width of 1242 units, so one unit is half a pixel and the
    // height is 1400 * 2. The nested canvas takes the same scale, while the one of constant pixels
    // does not shrink.
    EXPECT_EQ(root->GetTransform().Size(), Vector2(1242, 2800));
    EXPECT_EQ(Bounds(scaled), (Rect{0, 0, 621, 50}));
    EXPECT_EQ(Bounds(plain), (Rect{0, 0, 300, 100}));
    EXPECT_EQ(Bounds(nested), (Rect{50, 50, 100, 100}));
}

TEST_F(UiLayout, ARowPlacesItsActiveChildrenAndSharesItsRoom) {
    auto& row = Box(*root, {0, 0, 1000, 200}).AddComponent<HorizontalLayoutGroup>(20);
    GameObject& first = Box(row.Object(), {0, 0, 100, 100});
    GameObject& hidden = Box(row.Object(), {0, 0, 100, 100});
    GameObject& ignored = Box(row.Object(), {1, 2, 3, 4});
    GameObject& last = Box(row.Object(), {0, 0, 200, 50});
    ignored.AddComponent<LayoutElement>().ignoreLayout = true;
    // The row is laid out once with the hidden child in it, so that hiding the child has to close
    // the gap.
    RunFrames();
    hidden.SetActive(false);
    RunFrames();
    // The two children that count take 100 + 20 + 200 = 320 of 1000, so the centred row starts at
    // 340 and the last child at 460.
    EXPECT_EQ(Bounds(first), (Rect{340, 50, 100, 100}));
    EXPECT_EQ(Bounds(last), (Rect{460, 75, 200, 50}));
    EXPECT_EQ(Bounds(ignored), (Rect{1, 2, 3, 4}));

    row.padding = {10, 20, 30, 40};
    row.controlChildWidth = row.controlChildHeight = row.expandChildHeight = true;
    auto& fixed = first.AddComponent<LayoutElement>();
    fixed.minWidth = 100;
    fixed.preferredWidth = 300;
    last.AddComponent<LayoutElement>().flexibleWidth = 1;
    ForceLayout();
    // Padding and spacing leave 1000 - 40 - 20 = 940. The first child gets its preferred 300 and
    // the flexible one the other 640.
    EXPECT_EQ(Bounds(first), (Rect{10, 20, 300, 140}));
    EXPECT_EQ(Bounds(last), (Rect{330, 20, 640, 140}));
    row.GetTransform().SetSize({260, 200});
    ForceLayout();
    // Now only 260 - 40 - 20 = 200 is left, so the first child shrinks below its preferred 300,
    // though not to its minimum of 100.
    EXPECT_EQ(Bounds(first).width, 200);
}

TEST_F(UiLayout, NestedFittersSettleInOneFrame) {
    auto& column = Box(*root, {0, 0, 500, 0}).AddComponent<VerticalLayoutGroup>(10);
    column.controlChildWidth = column.expandChildWidth = true;
    column.Object().AddComponent<ContentSizeFitter>(Axis::Vertical);
    auto& text = Box(column.Object(), {}).AddComponent<Text>("A line of words that is far too long for its box", 60);
    text.Object().AddComponent<ContentSizeFitter>(Axis::Vertical);
    auto& grid = Box(column.Object(), {}).AddComponent<GridLayoutGroup>(Vector2(150, 100), Vector2(10, 10));
    grid.Object().AddComponent<ContentSizeFitter>(Axis::Vertical);
    for (int i = 0; i < 4; ++i) Box(grid.Object(), {});
    RunFrames();
    EXPECT_GT(text.Layout().LineCount(), 1);
    EXPECT_FALSE(text.Overflows());
    // Widths pass down and heights come back up: the column sets the text's width, that decides
    // its lines, and the column then sums the heights. The grid fits three cells of 150 in 500, so
    // four cells need two rows: 100 + 10 + 100 = 210.
    EXPECT_NEAR(column.GetTransform().Size().y, text.RenderedSize().y + 10 + 210, 0.01);
    const Rect fourth = grid.GetTransform().GetChild(3).WorldBounds();
    EXPECT_NEAR(fourth.x, 15, 0.01);
    EXPECT_NEAR(fourth.y, 0, 0.01);

    text.SetText("Fits its words");
    text.GetComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::Fit::PreferredSize;
    // The column must let go of the width here, or it and the text's own fitter would both set it.
    column.controlChildWidth = false;
    RunFrames();
    EXPECT_EQ(text.Layout().LineCount(), 1);
    EXPECT_NEAR(text.GetTransform().Size().x, text.RenderedSize().x, 0.01);
}

TEST_F(UiLayout, AnAspectFitterKeepsItsRatio) {
    using Mode = AspectRatioFitter::Mode;
    // The object starts at 100 by 30 in a parent of 400 by 400. With a ratio of 2, fitting inside
    // gives 400 by 200 and covering the parent gives 800 by 400.
    for (const auto& [mode, size] : {std::pair{Mode::WidthControlsHeight, Vector2(100, 50)},
                                     {Mode::HeightControlsWidth, {60, 30}},
                                     {Mode::FitInParent, {400, 200}},
                                     {Mode::EnvelopeParent, {800, 400}}}) {
        GameObject& object = Box(Box(*root, {0, 0, 400, 400}), {0, 0, 100, 30});
        object.AddComponent<AspectRatioFitter>(mode, 2);
        ForceLayout();
        EXPECT_EQ(object.GetTransform().Size(), size);
    }
}

TEST_F(UiLayout, TextShrinksUntilItFitsWithWholeWords) {
    auto& text = Box(*root, {0, 0, 300, 400}).AddComponent<Text>("Einstellungen", 80);
    EXPECT_TRUE(text.SplitsWord());
    text.SetShrinkToFit(20);
    EXPECT_EQ(text.Layout().LineCount(), 1);
    // The text should nearly fill the box of 300, which shows that it shrinks no further than it
    // must.
    EXPECT_NEAR(text.RenderedSize().x, 297, 3.1);

    text.GetTransform().SetSize({300, 10});
    // The size stops at the lower limit of 20 even though the text still overflows, and below it
    // returns to 80 once there is room.
    EXPECT_EQ(text.RenderedFontSize(), 20);
    EXPECT_TRUE(text.Overflows());
    text.GetTransform().SetSize({900, 400});
    EXPECT_EQ(text.RenderedFontSize(), 80);
}

}  // namespace
