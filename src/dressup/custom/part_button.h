#pragma once

#include <string>

#include "app/widgets/native_size_image.h"
#include "dressup/custom/ads_part_button.h"
#include "dressup/doll/part_catalogue.h"
#include "dressup/items/new_item_icon.h"

// A cell of the part list. It is reused for other items as the list scrolls.
class PartButton : public engine::Component {
public:
    engine::Ref<engine::Image> buttonBackImage;
    engine::SpritePtr normalSprite, selectedSprite;
    engine::Ref<engine::Image> partImage;
    engine::SpritePtr swatchShape;  // of a skin tone
    engine::Ref<NativeSizeImage> nativeSizeImage;
    engine::Ref<NewItemIcon> newItemIcon;
    engine::Ref<engine::Image> faceCategoryIcon;  // a bare face, behind the items of "face"
    engine::Ref<::AdsPartButton> adsPartButton;

    const std::string& PartKey() const { return partKey; }
    int Code() const { return code; }
    bool IsSelected() const { return isSelected; }
    engine::Image& PartImage() const { return *partImage; }
    ::AdsPartButton& AdsPartButton() const { return *adsPartButton; }

    // An item without a picture hides the cell.
    void SetCode(const std::string& key, int itemCode);
    void SetSkinButton(int itemCode);
    // Blanks the icon, and tells whether this is the category's none item.
    bool CheckDefaultButton(const std::string& key, int itemCode);
    void SetIconPos(const CharacterPartInfo& characterPartInfo);

    void CheckWearedPart(const std::string& key, int itemCode);
    void SetSelectedButton();
    void SetUnSelectedButton();
    void OnChangedDataCallback(int partIndex, int itemCode);

    void OnClick();

protected:
    void OnEnable() override { newItemIcon->AddEvent(); }
    void OnDisable() override { newItemIcon->DisEvent(); }

private:
    std::string partKey;
    int code = 0;
    bool isSelected = false;  // and listening to the outfit
};
