/*
 * Builds the outline of the selected object with its five round buttons, and the component that
 * follows the pointer, and gives the manager both. An empty home node marks each button's place on
 * the outline, and ReachableButtons receives the pairs together with the areas to avoid. The
 * handle works through its own component; the other buttons call StudioObjectScaler.
 */
#include "scenes/studio/panels.h"
#include "studio/editing/reachable_buttons.h"
#include "studio/editing/studio_object_scaler.h"
#include "studio/editing/studio_object_ui_mouse.h"

namespace scenes::studio {

using namespace GameStudio;

void AddSelectionOutline(StudioManager& manager, Areas obstacles) {
    GameObject& canvas = AddPixelCanvas("selection", kOutlineOrder);
    // The pointer follower must not stop while the interface is hidden, so it is not on this canvas.
    auto& mouse = manager.Object().AddComponent<StudioObjectUIMouse>();

    GameObject& outline = AddNode(canvas, "selection.outline", Centered({}));
    AddBorder(outline, 7 * MenuScale());
    outline.AddComponent<ScalerRayCastRect>();
    auto& scaler = outline.AddComponent<StudioObjectScaler>();
    // Read from the manager here, so studioSave must be set before this function runs, as
    // AddManager does.
    scaler.studioSave = manager.studioSave;
    scaler.scalerRect = outline.GetTransform();
    auto& reachable = outline.AddComponent<ReachableButtons>();
    reachable.obstacles = std::move(obstacles);

    // Buttons follow the menus' scale but never go below 96 pixels: a scale of 0.5 would give 54
    // and is raised to 96, while a scale of 1 gives 108.
    const float size = std::max(108 * MenuScale(), 96.0F);
    const auto addButton = [&](std::string name, std::string_view icon, Color color, Vector2 corner,
                               float rise = 0) -> engine::Button& {
        engine::Button& button = AddRoundButton(outline, std::move(name), Centered(Vector2(size)), icon, color);
        // The home has no size and is the button's sibling, not its child, so it keeps its corner
        // when the button is moved.
        GameObject& home = AddNode(outline, "home", At(corner, {0, rise}, {}));
        reachable.buttons.push_back({button.GetTransform(), home.GetTransform()});
        return button;
    };
    scaler.handle = addButton("selection.handle", "handle", color::kPink, anchor::kBottomRight)
                        .Object()
                        .AddComponent<StudioObjectScalerHandle>();
    // This takes the entry pushed last, so it must come before the next addButton call, or the
    // handle would get another button's home.
    scaler.handle->home = reachable.buttons.back().home;
    addButton("selection.delete", "close", color::kCoral, anchor::kTopLeft)
        .onClick.Add(&scaler, &StudioObjectScaler::SetDisable);
    WithClick(addButton("selection.flip", "flip", color::kLilac, anchor::kTopRight))
        .onClick.Add(&scaler, &StudioObjectScaler::Flip);
    WithClick(addButton("selection.back", "down", color::kMint, anchor::kBottomLeft))
        .onClick.Add(&scaler, &StudioObjectScaler::SetLayerBack);
    // It shares a corner with the back button and is raised by one button and a gap: with a size
    // of 108 its home is 112 higher, which leaves 4 pixels between them.
    WithClick(addButton("selection.front", "up", color::kMint, anchor::kBottomLeft, size + 4))
        .onClick.Add(&scaler, &StudioObjectScaler::SetLayerFront);

    mouse.graffitiObjectScaler = scaler;
    manager.studioObjectUIMouse = mouse;
    manager.studioObjectScaler = scaler;
}

}  // namespace scenes::studio
