#pragma once

#include <vector>

#include "app/widgets/native_size_image.h"
#include "dressup/custom/part_button_container.h"
#include "dressup/items/new_item_icon.h"

namespace Custom {

// Opens one category in the part list.
class PartCategoryButton : public engine::Component {
public:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<NativeSizeImage> iconNativeSizeImage;
    engine::Ref<NewItemIcon> newItemIcon;  // may be absent
    // Once the list shows the category.
    engine::Event<const CharacterPartInfo&> OnButtonPressEvent;

    void Init(const CharacterPartInfo& info, PartButtonContainer& list);
    void OnClick();
    void SetNewItemIcon();
    void InitNewItem() { SetNewItemIcon(); }

protected:
    void OnDisable() override;

private:
    const CharacterPartInfo* characterPartInfo = nullptr;
    engine::Ref<PartButtonContainer> partButtonContainer;
    bool isAddInitEvent = false;
};

// The row of categories: button i serves catalogue entry i.
class PartCategoryButtonContainer : public engine::Component {
public:
    std::vector<engine::Ref<PartCategoryButton>> partCategoryButton;
    engine::Ref<PartButtonContainer> partButtonContainer;

    void Init();

protected:
    void Start() override { Init(); }
};

// The highlight behind the open category's button.
class PartCategoryButtonSelected : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> selectedImage;

    void SetType(int index);

protected:
    void Start() override { SetType(0); }
};

}  // namespace Custom
