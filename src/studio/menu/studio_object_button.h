#pragma once

#include "app/widgets/native_size_image.h"
#include "dressup/items/new_item_icon.h"
#include "studio/menu/studio_ads_button.h"

namespace GameStudio {

// A cell of the item menu. Every tab uses the same cells.
class StudioObjectButton : public engine::Component {
public:
    engine::Ref<engine::Image> studioObjectImage;
    engine::Ref<NativeSizeImage> nativeSizeImage;
    engine::Ref<engine::Image> specialObjectIcon;  // marks an animated item
    engine::SpritePtr galleryIcon, emptySpeechBubbleIcon;
    engine::Ref<NewItemIcon> newItemIcon;
    engine::Ref<::StudioAdsButton> studioAdsButton;

    // Whether that item stands for a photo from the gallery.
    static bool IsGalleryItem(StudioObjectType type, int item);

    int Index() const { return index; }
    StudioObjectType NowType() const { return nowType; }
    ::StudioAdsButton& StudioAdsButton() const { return *studioAdsButton; }

    virtual void SetIndex(StudioObjectType type, int item);
    void SetGalaryIcon() { ShowIcon(galleryIcon); }
    void SetEmptySpeechBubbleIcon() { ShowIcon(emptySpeechBubbleIcon); }
    void SetButtonImageScale();

    // Applies the item to its layer, or places it on the canvas.
    void OnClick();

protected:
    void OnEnable() override { newItemIcon->AddEvent(); }
    void OnDisable() override;
    // Makes it that item's cell, with its sprite as it comes.
    void Bind(StudioObjectType type, int item);

private:
    void ShowIcon(engine::SpritePtr icon);

    int index = 0;
    StudioObjectType nowType = StudioObjectType::NONE;
};

// For a cell whose icon the scene has sized.
class StudioObjectButtonTopdeco : public StudioObjectButton {
public:
    void SetIndex(StudioObjectType type, int item) override;
};

}  // namespace GameStudio
