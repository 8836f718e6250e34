/*
 * Tests the kit's graphic effects on their meshes, without drawing, along with the sprite list and
 * the sprite animator. Gradient, flip and particle graphic sit beside or act as a Graphic, and the
 * helpers read that graphic's first mesh piece, one value per vertex. A change to an effect or to
 * the rectangle shows in the next read, while particles need a frame to move. The animator is
 * judged by the size that its current sprite gives the rectangle.
 */
#include "animation/graphics/sprite_animator.h"
#include "animation/graphics/sprite_flip.h"
#include "animation/graphics/ui_gradient.h"
#include "animation/graphics/ui_particle.h"
#include "engine/ui/text.h"
#include "kit_fixture.h"

using namespace engine;
using namespace Varnolt::UI::Util;
using testing::ElementsAre;
using Varnolt::Util::SpriteAnimator;

namespace {

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};

class KitGraphics : public KitTest {
protected:
    static const Mesh& MeshOf(const Component& beside) { return beside.GetComponent<Graphic>()->Pieces()[0].mesh; }

    // Of each vertex: bottom left, top left, top right, bottom right.
    template <class Read>
    static auto Each(const Component& beside, Read read) {
        // The reader may be a lambda or a pointer to a member, as std::invoke takes both. Decaying
        // its result stores values, so the list stays valid after the mesh is rebuilt.
        std::vector<std::decay_t<std::invoke_result_t<Read, const Vertex&>>> values;
        for (const Vertex& vertex : MeshOf(beside).vertices) values.push_back(std::invoke(read, vertex));
        return values;
    }
    static std::vector<int> Reds(const Component& beside) {
        return Each(beside, [](const Vertex& vertex) -> int { return Color32::From(vertex.color).r; });
    }

    // On an object at (100, 100), with nothing emitted unless a test says so.
    ParticleSystem& AddSystem() {
        auto& system = Box(*root, {100, 100, 0, 0}).AddComponent<ParticleSystem>();
        system.emission.rateOverTime = 0;
        return system;
    }

    static SpritePtr Square(int side) { return Sprite::Create(std::make_shared<Texture>(Bitmap(side, side))); }
};

TEST_F(KitGraphics, TheGradientFollowsItsAngleAndPivot) {
    auto& gradient = Panel(*root, {0, 0, 200, 100}).AddComponent<UIGradient>();
    gradient.Set(kRed, kBlue);
    EXPECT_THAT(Reds(gradient), ElementsAre(0, 255, 255, 0));
    gradient.SetPivot(0.25F);
    // A quarter of 255 is 64: the pivot moves the blend, so the bottom already starts a quarter of
    // the way to red while the top stays clamped at full red.
    EXPECT_THAT(Reds(gradient), ElementsAre(64, 255, 255, 64));
    gradient.SetPivot(0);
    gradient.SetAngle(450);
    EXPECT_EQ(gradient.Angle(), 90);
    EXPECT_THAT(Reds(gradient), ElementsAre(0, 0, 255, 255));
    gradient.Set(45);
    // The opposite corners are pure blue and pure red. The rectangle is wider than high, so x
    // carries more of the blend, and the lower right corner (185) is nearer to red than the upper
    // left (70). The two still add up to 255.
    EXPECT_THAT(Reds(gradient), ElementsAre(0, 70, 255, 185)) << "the angle holds on a wide rectangle";
    // An empty width leaves nothing to divide by; the vertices must still come out with usable
    // colours.
    gradient.GetTransform().SetSize({0, 100});
    EXPECT_THAT(Reds(gradient), testing::Each(255));

    auto& letters = Box(*root, {0, 0, 500, 100}).AddComponent<Text>("Hi").Object().AddComponent<UIGradient>();
    letters.Set(kRed, kBlue);
    // Two letters make two quads, and each runs through the whole blend from blue to red.
    EXPECT_THAT(Reds(letters), ElementsAre(0, 255, 255, 0, 0, 255, 255, 0));
}

TEST_F(KitGraphics, TheFlipStaysInItsRectangleAndKeepsItsWinding) {
    auto& flip = Panel(*root, {0, 0, 200, 100}).AddComponent<SpriteFlip>();
    // A copy, because the mesh is rebuilt by each flip below.
    const auto indices = MeshOf(flip).indices;
    flip.SetHorizontal(true);
    EXPECT_THAT(Each(flip, &Vertex::position), ElementsAre(IsAt(200, 0), IsAt(200, 100), IsAt(0, 100), IsAt(0, 0)));
    // One mirror turns the triangles over, so the index order is reversed to keep them facing the
    // same way. A second mirror turns them back, and the original order returns.
    EXPECT_EQ(MeshOf(flip).indices, std::vector(indices.rbegin(), indices.rend()));
    flip.SetVertical(true);
    EXPECT_EQ(MeshOf(flip).indices, indices);
    flip.Set(false, false, true);
    EXPECT_THAT(Each(flip, &Vertex::position), ElementsAre(IsAt(200, 0), IsAt(0, 0), IsAt(0, 100), IsAt(200, 100)));
    flip.GetTransform().SetSize({200, 0});
    // The sum is finite only if both coordinates are, as opposite infinities add up to NaN.
    for (const Vector2& point : Each(flip, &Vertex::position)) EXPECT_TRUE(std::isfinite(point.x + point.y));
}

TEST_F(KitGraphics, AParticleIsAQuadInTheGraphicsOwnSpace) {
    ParticleSystem& system = AddSystem();
    auto& graphic = system.Object().AddComponent<UIParticle>();
    EXPECT_TRUE(MeshOf(graphic).vertices.empty());
    system.Emit({.position = {3, 4, 0}, .startSize = {10, 20, 1}});
    RunFrames();
    // Centre (3, 4) with half sizes 5 and 10 gives corners from (-2, -6) to (8, 14).
    EXPECT_THAT(Each(graphic, &Vertex::position), ElementsAre(IsAt(-2, -6), IsAt(-2, 14), IsAt(8, 14), IsAt(8, -6)));
    system.main.simulationSpace = ParticleSystem::SimulationSpace::World;
    RunFrames();
    // In world space the object's own (100, 100) is taken off: -2 - 100 and -6 - 100.
    EXPECT_THAT(MeshOf(graphic).vertices[0].position, IsAt(-102, -106));
    system.main.simulationSpace = ParticleSystem::SimulationSpace::Custom;
    system.main.customSimulationSpace = Node({150, 100, 0});
    RunFrames();
    // The custom space lies 50 to the right of the object, so -2 becomes 48 and y does not change.
    EXPECT_THAT(MeshOf(graphic).vertices[0].position, IsAt(48, -6));

    // Removes the earlier particle, so that the mesh holds one quad again. With a custom space but
    // no transform for it, the particle is placed in the object's own space.
    graphic.Replay();
    system.main.customSimulationSpace = nullptr;
    system.Emit({.startSize = Vector3(10), .rotation = 90});
    RunFrames();
    EXPECT_THAT(Each(graphic, &Vertex::position), ElementsAre(IsAt(-5, 5), IsAt(5, 5), IsAt(5, -5), IsAt(-5, -5)));
}

TEST_F(KitGraphics, TheSheetFrameFollowsTheAge) {
    using enum ParticleSystem::SheetAnimation;
    // The corner is the lower left of the chosen tile, with tiles of 0.25 by 0.5 counted from the
    // bottom row. At age 0.5, 0.5 * 8 is frame 4, the first tile of the upper row. In a single
    // row, 0.3 * 4 gives frame 1 of row 1. With three cycles, 0.4 * 3 leaves 0.2 of a cycle, and
    // 0.2 * 8 gives frame 1.
    const std::tuple<ParticleSystem::TextureSheetModule, float, Vector2> cases[] = {
        {{true, 4, 2}, 0.5F, {0, 0.5F}},
        {{true, 4, 2, SingleRow, 1}, 0.3F, {0.25F, 0.5F}},
        {{true, 4, 2, WholeSheet, 0, 3}, 0.4F, {0.25F, 0}},
        {{true, 4, 2, WholeSheet, 0, 1, {0.25F}}, 0.5F, {0.5F, 0.5F}},
        {{true, 4, 2, WholeSheet, 0, 1, {0, Ramp(), Ramp(0.5F)}}, 0.6F, {0.5F, 0}}};
    for (const auto& [sheet, age, corner] : cases) {
        ParticleSystem& system = AddSystem();
        system.textureSheetAnimation = sheet;
        system.Emit({.remainingLifetime = 1 - age});
        const auto uv = Each(system.Object().AddComponent<UIParticle>(), &Vertex::uv);
        EXPECT_THAT(uv[0], IsAt(corner.x, corner.y));
        EXPECT_THAT(uv[2], IsAt(corner.x + 0.25F, corner.y + 0.5F));
    }
}

TEST_F(KitGraphics, ASystemAdvancesOnceAFrameWithItsChildren) {
    ParticleSystem& system = AddSystem();
    auto& child = system.Object().AddChild("child").AddComponent<ParticleSystem>();
    child.main.loop = false;
    child.main.duration = 0.55F;
    auto& graphic = system.Object().AddComponent<UIParticle>();
    graphic.Replay();
    system.Emit({.velocity = {8, 0, 0}});
    Step(0.25, 3);
    // Three steps of 0.25 at speed 8 make 6. If the graphic and the system each advanced the
    // particles, it would be 12.
    EXPECT_THAT(system.Particles()[0].position, IsAt(6, 0, 0));
    EXPECT_EQ(child.Particles().size(), 5);

    // The setting is made on the parent alone, yet the child's particles must run out too while
    // the time scale is zero.
    system.main.useUnscaledTime = true;
    Time::SetTimeScale(0);
    Step(0.25, 4);
    EXPECT_TRUE(system.Particles().empty() && child.Particles().empty());
}

TEST_F(KitGraphics, SpritesSortUpAndDownInTurn) {
    auto& list = Spawn<Varnolt::Util::SpriteImport>();
    const SpritePtr a = Square(1), b = Square(2), c = Square(3);
    list.m_Names = {"B", "a", "c"};
    list.m_Sprites = {b, a, c};
    EXPECT_EQ(list.GetSortSymbol(), "");
    list.Sort();
    // Names are compared without regard to case, which puts "a" before "B", and the sprites move
    // along with their names.
    EXPECT_THAT(list.m_Sprites, ElementsAre(a, b, c));
    EXPECT_EQ(list.GetSortSymbol(), " ▲");
    list.Sort();
    EXPECT_THAT(list.m_Names, ElementsAre("c", "B", "a"));
    EXPECT_EQ(list.GetSortSymbol(), " ▼");
    // The names are now c, B, a, so the last one loses its sprite. Asking for it must give null,
    // just as an unknown name does.
    list.m_Sprites.pop_back();
    EXPECT_FALSE(list.GetSprite("a") || list.GetSprite("x"));
}

TEST_F(KitGraphics, TheAnimatorStepsLoopsAndNeverHoldsAFrameUp) {
    auto& animator = Spawn<SpriteAnimator>();
    // Playing before there is a sprite or a target must do no harm.
    animator.Play(true);
    animator.m_Image = animator.Object().AddComponent<Image>();
    animator.m_Renderer = animator.Object().AddComponent<SpriteRenderer>();
    animator.m_Sprites = {Square(1), Square(2), Square(3)};
    animator.m_SetNativeSize = true;
    RunFrames(2);

    animator.m_Interval = 0.25F;
    for (const bool loop : {true, false}) {
        animator.Play(loop);
        std::vector<float> sizes;
        // The sprites have sides 1, 2 and 3 and set the native size, so the width tells which one
        // is shown. Two steps of 0.125 make one interval. After the third sprite a loop goes back
        // to 1, and a single run stays at 3.
        for (int i = 0; i < 5; ++i, Step(0.125, 2)) sizes.push_back(animator.GetTransform().Size().x);
        EXPECT_THAT(sizes, ElementsAre(1, 2, 3, loop ? 1 : 3, loop ? 2 : 3));
    }
    animator.playOnAwake = true;
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    EXPECT_EQ(animator.m_Renderer->GetSprite(), animator.m_Sprites[0]);
}

}  // namespace
