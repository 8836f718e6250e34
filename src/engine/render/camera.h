#pragma once

#include <cstdint>

#include "engine/render/render_texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

// Looks along z at the plane z = 0, with its object's position in the middle of its viewport. Only the main camera
// draws by itself, to the screen; with no main camera the world is screen pixels. Others draw when Render is called.
class Camera : public Component {
public:
    static constexpr const char* kMainTag = "MainCamera";

    bool orthographic = true;
    // Half the height of the view, in world units.
    float orthographicSize = 5;
    // Vertical, in degrees. When not orthographic, this and the distance from the plane give the scale.
    float fieldOfView = 60;
    // In fractions of the target.
    Rect viewport{0, 0, 1, 1};
    Color backgroundColor = Color::Clear();
    // What the target is cleared to outside the viewport.
    Color letterboxColor = Color::Clear();
    std::uint32_t cullingMask = kOnscreenLayers;
    RenderTexturePtr targetTexture;

    // The first active and enabled camera whose object has kMainTag, or none.
    static Camera* Main();

    // Replaces the target texture's picture with the world as it stands, without what is laid out in screen pixels.
    // Does nothing without a target texture.
    void Render();

    // The viewport in the target's pixels.
    Rect PixelRect() const;
    // From the plane z = 0 to the target's pixels.
    Affine2 View() const;
    // On the screen's side, z is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;

    // Starts a list of the target's size with the bars and the background.
    void Clear(DrawList& list) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 TargetSize() const;
    Affine2 ViewAt(float distance) const;
};

}  // namespace engine
