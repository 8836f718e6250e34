#pragma once

#include "animation/widgets/snap_scroll_view.h"
#include "engine/ui/layout/fitters.h"

// Makes the object a view of five items with a margin of one item on both sides. They are a third of its width wide,
// and a fifth of their own width apart.
inline Varnolt::UI::SnapScrollView& MakeSnapView(engine::GameObject& object) {
    const float width = object.GetTransform().Size().x / 3;
    auto& view = object.AddComponent<Varnolt::UI::SnapScrollView>();
    engine::GameObject& content = view.CreateContent();
    view.HLG_Contents = content.AddComponent<engine::HorizontalLayoutGroup>(width / 5);
    view.HLG_Contents->padding = {width, 0, width, 0};
    content.AddComponent<engine::ContentSizeFitter>(engine::Axis::Horizontal);
    for (int i = 0; i < 5; ++i) {
        view.RTF_Item = content.AddChild("item").GetTransform();
        view.RTF_Item->SetSizeDelta({width, width});
    }
    view._snapLimitDuration = 0.3F;
    view.Init();
    view.ResetItemNormals();
    return view;
}
