#pragma once

#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/recyclable_list.h"
#include "engine/ui/controls/slider.h"

// One screen of the UI toolkit: text in the ten languages, a slider, an input field and a scrolling grid.
// It needs no baked sprites.
class UiGallery : public engine::Component, public engine::IListDataSource {
public:
    static constexpr int kItemCount = 200;

    static engine::SceneDefinition Scene();
    // Of the loaded scene.
    static UiGallery& Find();

    int GetItemCount() override { return kItemCount; }
    void SetCell(engine::GameObject& cell, int index) override;

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::InputField> field;
    engine::Ref<engine::RecyclableList> list;
    // The cell last tapped.
    int chosen = -1;
};
