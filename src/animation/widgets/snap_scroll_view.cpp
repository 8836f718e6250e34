/*
 * Brings a horizontal scroll view to rest on its nearest item. Init measures the layout and
 * listens for moves, and ResetItemNormals lists the items' normalized positions. A slow release, a
 * slow move or the end of coasting then leads through StartSnap to Co_Snap. Snaps and glides both
 * move by Place, which notes the new position so that the view's own moves do not call for another
 * snap.
 */
#include "animation/widgets/snap_scroll_view.h"

#include "engine/base/time.h"

namespace Varnolt::UI {
namespace {

constexpr float kGlideSeconds = 0.25F;
// Items closer together than this all share the first position.
constexpr float kSmallestStep = 0.01F;

}  // namespace

void SnapScrollView::Init() {
    if (std::exchange(isInited, true)) return;
    _itemWidth = RTF_Item->SizeDelta().x;
    // The margin that centres one item: a viewport of 500 and an item of 400 leave 50.
    _padding = (Viewport().Size().x - _itemWidth) * 0.5F;
    _spacing = HLG_Contents ? HLG_Contents->spacing : 0;
    knownPosition = HorizontalNormalizedPosition();
    onValueChanged.Add(this, [this](engine::Vector2 position) {
        if (std::exchange(knownPosition, position.x) != position.x) SnapIfSlow();
    });
}

void SnapScrollView::ResetItemNormals() {
    engine::ForceLayout();
    const float limit = content->Size().x - _padding, reach = content->Size().x - Viewport().Size().x;
    const float step = _itemWidth + _spacing;
    _itemNormlas.clear();
    // With that margin, a spacing of 60 and three items, the content is 1420 wide and the limit
    // 1370. The starts 0, 460 and 920 are kept, 1380 is not, and a reach of 920 makes them 0, 0.5
    // and 1.
    for (float x = 0; x < limit; x = step * static_cast<float>(TotalItemCount())) {
        _itemNormlas.push_back(reach == 0 ? 0 : x / reach);
        // A step of 0 would leave x at 0 and the loop without an end.
        if (step < kSmallestStep) break;
    }
}

void SnapScrollView::GoItemPos(int newItemIndex, bool immediate) {
    if (newItemIndex < 0 || newItemIndex >= TotalItemCount()) return;
    if (immediate) {
        Place(_itemNormlas[newItemIndex]);
        SetItemIndex(newItemIndex);
    } else {
        StartCoroutine(Co_GoItemPos(newItemIndex));
    }
}

void SnapScrollView::OnBeginDrag(const engine::PointerEvent& event) {
    if (dragLock) return;
    OnBeginScrollEvent.Raise();
    _isOnDrag = true;
    // A snap still running would pull against the finger.
    StopCoroutine(std::exchange(_coSnap, {}));
    ScrollRect::OnBeginDrag(event);
}

void SnapScrollView::OnEndDrag(const engine::PointerEvent& event) {
    if (dragLock) return;
    _isOnDrag = false;
    ScrollRect::OnEndDrag(event);
    if (-_snapThreshold <= Velocity().x && Velocity().x < _snapThreshold) StartSnap();
}

// Coming to rest, or being caught by a finger, moves nothing: no change of value tells of it.
void SnapScrollView::LateUpdate() {
    ScrollRect::LateUpdate();
    const bool isCoasting = Velocity().x != 0;
    if (std::exchange(wasCoasting, isCoasting) && !isCoasting) SnapIfSlow();
}

void SnapScrollView::OnDisable() {
    ScrollRect::OnDisable();
    // A view disabled in mid-drag would otherwise still count as dragged and refuse to snap.
    _isOnDrag = false;
}

void SnapScrollView::SetItemIndex(int index) {
    if (std::exchange(itemIndex, index) != index) OnChangeItemIndexEvent.Raise(index);
}

void SnapScrollView::Place(float position) {
    SetHorizontalNormalizedPosition(position);
    // Read back, so that it equals what the view itself will report.
    knownPosition = HorizontalNormalizedPosition();
    wasCoasting = false;
}

void SnapScrollView::SnapIfSlow() {
    if (!_isOnDrag && std::abs(Velocity().x) <= _snapLimitVelocity) StartSnap();
}

void SnapScrollView::StartSnap() {
    // Co_Snap reads the nearest entry unchecked, so the list must not be empty.
    if (!_coSnap->IsRunning() && !_itemNormlas.empty() && IsActiveAndEnabled()) _coSnap = StartCoroutine(Co_Snap());
}

engine::Routine SnapScrollView::Travel(float from, float to, float duration) {
    for (float timer = 0; timer < duration; timer += engine::Time::DeltaTime()) {
        Place(engine::LerpUnclamped(from, to, _curve.Evaluate(timer / duration)));
        co_yield engine::NextFrame{};
    }
    // Lands exactly on the target even if the curve does not end at 1, and at once for a duration
    // of 0.
    Place(to);
}

engine::Routine SnapScrollView::Co_Snap() {
    const float start = HorizontalNormalizedPosition();
    const auto nearest = std::ranges::min_element(_itemNormlas, {}, [start](float at) { return std::abs(at - start); });
    // Copied before the index event, whose listeners may rebuild the list.
    const float target = *nearest;
    SetItemIndex(static_cast<int>(nearest - _itemNormlas.begin()));
    co_yield Travel(start, target, _snapLimitDuration);
    _coSnap = {};
    OnEndedScrollEvent.Raise();
}

engine::Routine SnapScrollView::Co_GoItemPos(int newItemIndex) {
    // The list may have shrunk since the index was set; the glide then starts from where the view
    // is.
    const float begin = itemIndex < TotalItemCount() ? _itemNormlas[itemIndex] : HorizontalNormalizedPosition();
    co_yield Travel(begin, _itemNormlas[newItemIndex], kGlideSeconds);
    SetItemIndex(newItemIndex);
}

}  // namespace Varnolt::UI
