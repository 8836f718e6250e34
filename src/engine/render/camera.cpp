/*
 * Gathers the world into draw lists as seen by a camera, and converts points between the world and
 * the target's pixels. OnEnable and OnDisable keep a shared list of cameras in the order they were
 * enabled, and Main searches it. Drawing and both conversions rest on ViewAt, which gives the
 * scale, turn and offset for a plane at some distance along z.
 */
#include "engine/render/camera.h"

#include "engine/base/statics.h"
#include "engine/platform/application.h"
#include "engine/render/drawable.h"

namespace engine {
namespace {
struct Cameras {
    std::vector<Camera*> enabled;
    Mesh background;
};
}  // namespace

Camera* Camera::Main() {
    for (Camera* camera : Static<Cameras>().enabled) {
        if (camera->Object().Tag() == kMainTag) return camera;
    }
    return nullptr;
}

void Camera::Render() {
    if (!targetTexture) return;
    DrawList& list = targetTexture->content;
    Clear(list);
    // Comes after Clear, whose Reset drops the list's viewport.
    list.SetViewport(PixelRect());
    const Affine2 view = View();
    for (Drawable* drawable : Drawable::Sorted()) {
        if (drawable->IsScreenSpace() || drawable->sortingLayer == SortingLayer::System) continue;
        if (cullingMask & LayerMask(drawable->Object().Layer())) drawable->Draw(list, view);
    }
}

void Camera::Clear(DrawList& list) const {
    // A target texture may keep a see-through ground; without one the colours are made opaque.
    const auto shown = [this](Color color) { return targetTexture ? color : color.WithAlpha(1); };
    if (viewport == Rect{0, 0, 1, 1}) {
        list.Reset(TargetSize(), shown(backgroundColor));
        return;
    }
    list.Reset(TargetSize(), shown(letterboxColor));
    Mesh& background = Static<Cameras>().background;
    background.Clear();
    background.AddRect(PixelRect(), {}, shown(backgroundColor));
    list.Add(background, {}, {});
}

Rect Camera::PixelRect() const {
    return Rect::FromCorners(viewport.Min() * TargetSize(), viewport.Max() * TargetSize());
}

Affine2 Camera::View() const {
    return ViewAt(-GetTransform().Position().z);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    const Vector3 eye = GetTransform().Position();
    const Affine2 view = ViewAt(point.z);
    // A scale of 0 has no inverse, so every point then maps to the camera's own x and y.
    return {view.Determinant() == 0 ? Vector2(eye) : view.Inverse().Apply(point), eye.z + point.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const float distance = point.z - GetTransform().Position().z;
    return {ViewAt(distance).Apply(point), distance};
}

void Camera::OnEnable() {
    Static<Cameras>().enabled.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Static<Cameras>().enabled, this);
}

Vector2 Camera::TargetSize() const {
    return targetTexture ? targetTexture->Size() : Screen::Size();
}

Affine2 Camera::ViewAt(float distance) const {
    const Rect area = PixelRect();
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDeg2Rad / 2);
    // Pixels per world unit: an area 1080 high with a half height of 5 gives 540 / 5 = 108. In
    // perspective, a plane at or behind the camera gives 0, which also avoids dividing by zero.
    const float scale = halfHeight > 0 ? area.height / 2 / halfHeight : 0;
    const Vector2 right = Normalized(Vector2(GetTransform().Right())) * scale;
    // Turns the world against the camera's own turn: with the camera's right at (0, 1), world up
    // lands on (1, 0), the right of the picture.
    Affine2 view{{right.x, -right.y}, {right.y, right.x}};
    view.origin = area.Center() - view.Apply(GetTransform().Position());
    return view;
}

}  // namespace engine
