/*
 * Fits rectangles to the space they are given. SafeAreaFitter turns the screen's safe area into
 * anchors and looks for a change every frame, while UISimpleRectMatchScaler compares its size with
 * its parent's once and sets its scale.
 */
#include "animation/widgets/rect_fitters.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"

namespace Varnolt::UI {

using engine::Vector2;

void Util::SafeAreaFitter::Awake() {
    rectTransform = GetTransform();
    OnChange();
}

void Util::SafeAreaFitter::OnChange() {
    const engine::Rect safe = engine::Screen::SafeArea();
    // Stores the new area while comparing it with the old, so the anchors are written only after a
    // change.
    if (std::exchange(lastSafeArea, safe) == safe) return;
    const Vector2 min = safe.Min() / engine::Screen::Size(), max = safe.Max() / engine::Screen::Size();
    // A side is chosen if adding its bit changes nothing: Vertical is 3, and 3 | 1 is still 3, but
    // 3 | 4 is 7.
    const auto fits = [this](AreaType side) { return (type | side) == type; };
    rectTransform->SetAnchorMin({fits(AreaType::Left) ? min.x : 0, fits(AreaType::Bottom) ? min.y : 0});
    rectTransform->SetAnchorMax({fits(AreaType::Right) ? max.x : 1, fits(AreaType::Top) ? max.y : 1});
}

void UISimpleRectMatchScaler::Start() {
    const auto refuse = [this](std::string_view reason) {
        engine::Log::Error(engine::Format("[UISimpleRectMatchScaler.Start] {} name: {}", reason, Object().Name()));
    };
    const engine::Transform* parent = GetTransform().Parent();
    if (!parent) return refuse("부모를 찾을 수 없습니다.");
    // An object that was never given a rectangle has one of no size.
    const Vector2 room = parent->Size(), size = GetTransform().Size();
    if (room == Vector2()) return refuse("부모에 사각 영역이 없습니다.");

    // With a size of 300 by 100 in a room of 200 by 50, the overhang is 100 by 50, so Expand
    // matches the width and scales by 2/3. A tie also goes to the width.
    const Vector2 overhang = size - room;
    const bool byHeight =
        _matchMode == EMatchMode::Height || (_matchMode == EMatchMode::Expand && overhang.x < overhang.y);
    const bool byWidth = !byHeight && (_matchMode == EMatchMode::Width || _matchMode == EMatchMode::Expand);
    const float factor = byHeight ? room.y / size.y : byWidth ? room.x / size.x : 1;
    // A matched side of 0 divides to infinity or NaN, which must not reach the scale.
    if (!std::isfinite(factor)) return refuse("이 오브젝트에 사각 영역이 없습니다.");
    GetTransform().SetLocalScale(engine::Vector3(factor));
}

}  // namespace Varnolt::UI
