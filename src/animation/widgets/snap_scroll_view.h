#pragma once

#include "engine/tween/animation_curve.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/layout/layout_group.h"

namespace Varnolt::UI {

// A row of equal items that comes to rest at one of them. It snaps only after Init and then ResetItemNormals.
class SnapScrollView : public engine::ScrollRect {
public:
    SnapScrollView() : ScrollRect(engine::Axis::Horizontal) {}

    engine::Ref<engine::HorizontalLayoutGroup> HLG_Contents;
    engine::Ref<engine::RectTransform> RTF_Item;
    engine::AnimationCurve _curve = engine::AnimationCurve::EaseInOut();
    // A coasting view snaps once it is this slow, and takes this long over it.
    float _snapLimitVelocity = 0, _snapLimitDuration = 0;
    // A drag released below this speed snaps at once.
    float _snapThreshold = 10;

    engine::Event<> OnBeginScrollEvent;  // a drag has begun
    engine::Event<> OnEndedScrollEvent;  // a snap has ended
    engine::Event<int> OnChangeItemIndexEvent;

    bool IsInited() const { return isInited; }
    int ItemIndex() const { return itemIndex; }
    // One for each step that starts before the content's right margin, which can be one more than there are items.
    int TotalItemCount() const { return static_cast<int>(_itemNormlas.size()); }
    bool DragLock() const { return dragLock; }
    void SetDragLock(bool value) { dragLock = value; }

    // Measures the items, once.
    void Init();
    // Call it after the items have changed.
    void ResetItemNormals();
    // An index out of range is ignored. A glide starts from the current item's position, and no drag stops it.
    void GoItemPos(int newItemIndex, bool immediate);

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void SetItemIndex(int index);
    void Place(float position);
    void SnapIfSlow();
    void StartSnap();
    engine::Routine Travel(float from, float to, float duration);
    engine::Routine Co_Snap();
    engine::Routine Co_GoItemPos(int newItemIndex);

    float _itemWidth = 0, _spacing = 0, _padding = 0;
    std::vector<float> _itemNormlas;
    bool _isOnDrag = false;
    engine::Fresh<engine::RoutineHandle> _coSnap;
    bool isInited = false, dragLock = false, wasCoasting = false;
    int itemIndex = 0;
    // The scroll view reports moves late in the frame: this tells the view's own from those that call for a snap.
    float knownPosition = 0;
};

}  // namespace Varnolt::UI
