/*
 * Puts plain meshes, sprites and one-colour textures on a 200 x 400 screen and compares the
 * colours that come out. Box and Show hand back a reference to the component they spawn, so a test
 * can go on changing its mesh, tint or sprite between frames. Shape passes its members on at each
 * Draw, which is how such a change reaches the screen.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/render/read_back.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

inline constexpr engine::Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
inline constexpr engine::Color32 kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

// The worst of the four channels decides, alpha included: for a wanted red of 100 the default
// tolerance accepts 102 and refuses 103.
inline testing::AssertionResult Near(engine::Color32 actual, engine::Color32 wanted, int tolerance = 2) {
    const int worst = std::max({std::abs(actual.r - wanted.r), std::abs(actual.g - wanted.g),
                                std::abs(actual.b - wanted.b), std::abs(actual.a - wanted.a)});
    return testing::AssertionResult(worst <= tolerance)
           << "is " << +actual.r << " " << +actual.g << " " << +actual.b << " " << +actual.a;
}

// Draws one mesh in screen pixels.
struct Shape : engine::Drawable {
    bool IsScreenSpace() const override { return true; }
    void Draw(engine::DrawList& list, const engine::Affine2& view) override { list.Add(mesh, paint, view, tint, clip); }

    engine::Mesh mesh;
    engine::Paint paint;
    engine::Color tint = engine::Color::White();
    std::optional<engine::Rect> clip;
};

// On a screen of 200 x 400.
class RenderTest : public EngineTest {
protected:
    void Configure(engine::EngineConfig& config) override { config.app.screenSize = {200, 400}; }

    // The colour goes into the vertices and the tint stays white, so a test can change either
    // alone.
    Shape& Box(engine::Rect area, engine::Color32 color, engine::TexturePtr texture = nullptr) {
        auto& shape = Spawn<Shape>();
        shape.mesh.AddRect(area, {0, 0, 1, 1}, color.ToColor());
        shape.paint.texture = std::move(texture);
        return shape;
    }

    engine::SpriteRenderer& Show(engine::SpritePtr sprite, engine::Vector2 position, float scale = 1) {
        auto& renderer = Spawn<engine::SpriteRenderer>();
        renderer.SetSprite(std::move(sprite));
        renderer.GetTransform().SetPosition({position, 0});
        renderer.GetTransform().SetLocalScale(engine::Vector3(scale));
        return renderer;
    }

    static engine::TexturePtr Plain(int width, int height, engine::Color32 color) {
        return std::make_shared<engine::Texture>(engine::Bitmap(width, height, color));
    }
};
