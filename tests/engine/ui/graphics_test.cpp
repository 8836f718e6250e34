/*
 * Checks what the UI hands over for drawing: mesh corners, clips, colours and the number of items.
 * The tests place boxes under the fixture's root canvas and read either one graphic's pieces or
 * the canvas's whole draw list. An effect that counts its own runs shows when a mesh is built
 * again.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

class UiGraphics : public UiTest {
protected:
    DrawList Drawn() {
        DrawList list;
        root->GetComponent<Canvas>()->Draw(list, {});
        return list;
    }
    // 100 by 50, with a transparent margin of 10 on the left.
    static SpritePtr Framed(Sides border) {
        const Sprite::Shape shape{{100, 50}, {50, 25}, border, {10, 0, 90, 50}};
        return std::make_shared<Sprite>("framed", shape,
                                        std::vector{std::make_shared<Texture>(Bitmap(90, 50, {9, 9, 9, 255}))});
    }
    // The distinct x of the mesh's vertices, each with its u in texels.
    static std::map<int, int> Columns(Graphic& graphic) {
        // Vertices that share an x fall into one entry. The 90 below is the width of the bitmap in
        // Framed, so this suits only sprites made there.
        std::map<int, int> columns;
        for (const Vertex& vertex : graphic.Pieces().at(0).mesh.vertices)
            columns[std::lround(vertex.position.x)] = std::lround(vertex.uv.x * 90);
        return columns;
    }
};

TEST_F(UiGraphics, AnImageDrawsTheSpritesContentInItsPlace) {
    using Map = std::map<int, int>;
    auto& image = Box(*root, {0, 0, 400, 100}).AddComponent<Image>(Framed({30, 10, 20, 10}));
    // Stretched to four times its width, the sprite's margin of 10 becomes 40. With the aspect
    // kept it is only doubled, and spans 20 to 200.
    EXPECT_EQ(Columns(image), (Map{{40, 0}, {400, 90}}));
    image.SetPreserveAspect(true);
    EXPECT_EQ(Columns(image), (Map{{20, 0}, {200, 90}}));
    image.SetType(Image::Type::Sliced);
    // Texels leave out the margin: the left border ends at 30 in the sprite, which is texel 20.
    EXPECT_EQ(Columns(image), (Map{{10, 0}, {30, 20}, {380, 70}, {400, 90}}));
    image.SetBorderScale(2);
    EXPECT_EQ(Columns(image), (Map{{20, 0}, {60, 20}, {360, 70}, {400, 90}}));
    image.GetTransform().SetSize({400, 10});
    // The top and bottom borders want 2 * (10 + 10) = 40 but have 10, so the side borders are
    // quartered too: the left one ends at 2 * 30 / 4 = 15.
    EXPECT_EQ(Columns(image), (Map{{5, 0}, {15, 20}, {390, 70}, {400, 90}})) << "the borders shrink alike";

    image.SetSprite(Framed({50, 0, 50, 0}));
    image.SetBorderScale(1);
    EXPECT_EQ(image.Pieces().at(0).mesh.vertices.size(), 12U) << "borders that meet leave no hole";
    image.GetTransform().Stretch();
    image.SetNativeSize();
    EXPECT_EQ(image.GetTransform().Size(), Vector2(100, 50));
}

TEST_F(UiGraphics, GroupsFadeMasksClipAndTheUnseenCostsNothing) {
    GameObject& outer = Box(*root, {0, 0, 500, 500});
    GameObject& inner = Box(outer, {300, 0, 500, 500});
    for (GameObject* object : {&outer, &inner}) {
        object->AddComponent<RectMask>();
        object->AddComponent<CanvasGroup>().alpha = 0.5F;
    }
    GameObject& seen = Panel(inner, {0, 0, 400, 400});
    Panel(inner, {300, 0, 100, 100});
    Panel(*root, {0, 0, 100, 100}).GetComponent<Image>()->SetAlpha(0);

    const DrawList list = Drawn();
    ASSERT_EQ(list.Items().size(), 1U);
    // The inner mask spans 300 to 800 and the outer one ends at 500, which leaves a width of 200.
    // The alphas multiply: 0.5 * 0.5 * 255 rounds to 64.
    EXPECT_EQ(list.Items()[0].clip, (Rect{300, 0, 200, 500}));
    EXPECT_EQ(list.Points()[0].color.a, 64);
    RunFrames();
    EXPECT_TRUE(Drawn() == list);
    DestroyImmediate(seen);
    RunFrames();
    EXPECT_TRUE(Drawn().Items().empty());
}

class Shift : public MeshEffect {
public:
    void ModifyMesh(Mesh& mesh) override {
        ++runs;
        for (Vertex& vertex : mesh.vertices) vertex.position.x += 7;
    }

    int runs = 0;
};

TEST_F(UiGraphics, AMeshIsRebuiltOnlyWhenItsShapeChanges) {
    GameObject& panel = Panel(*root, {0, 0, 100, 100});
    // Drawing once builds the mesh before the effect exists, so adding the effect has to cause a
    // rebuild.
    Drawn();
    auto& shift = panel.AddComponent<Shift>();
    EXPECT_EQ(Drawn().Items().at(0).bounds.x, 7);
    panel.GetTransform().SetAnchoredPosition({100, 0});
    panel.GetComponent<Image>()->SetColor(Color::Black());
    // The move and the new colour apply without a rebuild; running the effect again on the kept
    // vertices would give 114.
    EXPECT_EQ(Drawn().Items().at(0).bounds.x, 107);
    EXPECT_EQ(shift.runs, 1);
    panel.GetTransform().SetSize({50, 50});
    EXPECT_EQ(Drawn().Items().at(0).bounds, (Rect{107, 0, 50, 50}));
    shift.SetEnabled(false);
    EXPECT_EQ(Drawn().Items().at(0).bounds.x, 100);
}

}  // namespace
