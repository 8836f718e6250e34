/*
 * Fills a cell of the item menu with an item's picture and marks, and uses that item on a tap.
 * Binding stores the kind and number, which a tap copies and carries through the interstitial call
 * to UseItem. There a background, pattern or top decoration is set and saved at once, while
 * stickers, speech bubbles and frames go to their spawners.
 */
#include "studio/menu/studio_object_button.h"

#include "app/sound/sound_manager.h"
#include "dressup/items/new_item_data.h"
#include "studio/hub/studio_manager.h"
#include "studio/objects/spawners.h"
#include "studio/objects/studio_sprite_container.h"
#include "studio/save/studio_save.h"

namespace GameStudio {
using namespace engine;
using Varnolt::Tidepost::Ads::AdsHelper;
using enum StudioObjectType;

namespace {

void UseItem(StudioObjectType type, int index) {
    StudioManager& studio = *StudioManager::Instance();
    switch (type) {
        case BACKGROUND: studio.StudioBackground().SetBackground(index); break;
        case PATTERN: studio.Pattern().SetPattern(index); break;
        case TOPDECO: studio.TopDeco().SetTopDeco(index); break;
        // A new object is saved when it is deselected.
        case STICKER: return studio.StickerSpawner().Spawn(index);
        case SPEECH_BUBBLE: return studio.SpeechBubbleSpawner().Spawn(index);
        case FRAME: return studio.FrameSpawner().Spawn(index);
        // Any other kind, NONE included, changes nothing and so skips the save.
        default: return;
    }
    studio.StudioSave().Save();
}

}  // namespace

bool StudioObjectButton::IsGalleryItem(StudioObjectType type, int item) {
    return item == 0 && (type == BACKGROUND || type == STICKER);
}

void StudioObjectButton::OnDisable() {
    if (newItemIcon) newItemIcon->DisEvent();
}

void StudioObjectButton::Bind(StudioObjectType type, int item) {
    index = item;
    nowType = type;
    studioObjectImage->SetSprite(StudioSpriteContainer::Instance()->GetSprite(type, item));
}

void StudioObjectButton::SetIndex(StudioObjectType type, int item) {
    Bind(type, item);
    newItemIcon->studioObjectType = type;
    newItemIcon->Init(item, item);
    // Bind has to come first, because the native size is that of the sprite it has just set.
    nativeSizeImage->SetNativeSize();
    specialObjectIcon->Object().SetActive(type == STICKER && !StudioSpriteContainer::Instance()->IsSingleSticker(item));
    // The two special cells return early: ShowIcon replaces the sprite, sizes it again and sets
    // the scale to 1, so a scale left from another tab does not stay.
    if (IsGalleryItem(type, item)) return SetGalaryIcon();
    if (type == SPEECH_BUBBLE && item == 0) return SetEmptySpeechBubbleIcon();
    SetButtonImageScale();
}

void StudioObjectButton::ShowIcon(SpritePtr icon) {
    studioObjectImage->SetSprite(std::move(icon));
    nativeSizeImage->SetNativeSize();
    studioObjectImage->GetTransform().SetLocalScale(Vector3(1));
}

void StudioObjectButton::SetButtonImageScale() {
    Vector3 scale(1);
    // A background multiplies the cell's own scale, so a cell at 0.5 gives its image 0.8 by 0.65.
    // A pattern gets 1.3 whatever the cell's scale, and other kinds get 1.
    if (nowType == BACKGROUND) scale = GetTransform().LocalScale() * Vector3(1.6F, 1.3F, 1);
    if (nowType == PATTERN) scale = {1.3F, 1.3F, 1};
    studioObjectImage->GetTransform().SetLocalScale(scale);
}

void StudioObjectButton::OnClick() {
    SoundManager::Instance()->PlaySFX("click");
    // By the time the ad is over this cell may show another tab's item, so the tapped one travels with the
    // continuation.
    const auto use = [this, type = nowType, tapped = index] {
        newItemIcon->Object().SetActive(false);
        NewItemData::RemoveNewItem(type, tapped);
        UseItem(type, tapped);
    };
    // The continuation touches this cell's icon, hence the tie to the cell's life.
    AdsHelper::Interstitial::ShowWithProb_CustomTimes(AdsHelper::Interstitial::EPlacement::Item_select, "IS_P_ITEMSL",
                                                      WhileAlive(this, use));
}

void StudioObjectButtonTopdeco::SetIndex(StudioObjectType type, int item) {
    Bind(type, item);
    // Nothing here sets a size or scale, so the scene's own stay. For other kinds the mark keeps
    // its last state.
    if (type == TOPDECO) specialObjectIcon->Object().SetActive(!StudioSpriteContainer::Instance()->IsTopDeco(item));
}

}  // namespace GameStudio
