/*
 * Builds a canvas before each test, puts boxes, panels and buttons on it, and plays a finger and a
 * keyboard. Every input ends in Send, which feeds an event to the app and then runs frames, so a
 * test can check the outcome on its next line. `pointer` keeps the finger's place between calls:
 * Press sets it, MoveTo shifts it, and Release lifts the finger there.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace engine {
// GoogleTest finds this by the type of its argument, so it has to stay in Rect's own namespace.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << "{" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << "}";
}
}  // namespace engine

// One canvas on a screen where a unit is a pixel, and a finger to play it with.
class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = engine::Canvas::Create("root").Object();
    }

    // The area is from the parent's bottom-left corner.
    static engine::GameObject& Box(engine::GameObject& parent, engine::Rect area, std::string name = "box") {
        engine::GameObject& object = parent.AddChild(std::move(name));
        object.GetTransform().Place(engine::anchor::kBottomLeft, area.Min(), area.Size());
        return object;
    }
    static engine::GameObject& Panel(engine::GameObject& parent, engine::Rect area, std::string name = "panel") {
        return Box(parent, area, std::move(name)).AddComponent<engine::Image>().Object();
    }
    // Its clicks are counted in `clicks`.
    engine::Button& AddButton(engine::GameObject& parent, engine::Rect area) {
        auto& button = Panel(parent, area).AddComponent<engine::Button>();
        button.onClick.Add(button, [this] { ++clicks; });
        return button;
    }
    static engine::Rect Bounds(const engine::GameObject& object) { return object.GetTransform().WorldBounds(); }

    void Send(engine::InputEvent event) {
        app->Feed(std::move(event));
        RunFrames();
    }
    void Press(engine::Vector2 at) { Send(engine::input::PointerButton{pointer = at, true}); }
    void Release() { Send(engine::input::PointerButton{pointer, false}); }
    void MoveTo(engine::Vector2 to, int frames = 1) {
        for (int left = frames; left > 0; --left) {
            // Dividing by the frames left gives even steps that end on `to`: from 0 to 90 in 3
            // frames it adds 90/3, 60/2 and 30/1. With 0 frames nothing is sent.
            pointer += (to - pointer) / static_cast<float>(left);
            Send(engine::input::PointerMove{pointer});
        }
    }
    void Tap(engine::Vector2 at) {
        Press(at);
        Release();
    }
    void Hit(engine::Key key) {
        // The press is fed without running frames, so the app gets it together with the release.
        app->Feed(engine::input::KeyChange{key, true});
        Send(engine::input::KeyChange{key, false});
    }
    void Type(std::string text) { Send(engine::input::Typed{std::move(text)}); }

    engine::Ref<engine::GameObject> root;
    engine::Vector2 pointer;
    int clicks = 0;
};
