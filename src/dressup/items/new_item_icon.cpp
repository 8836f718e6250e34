/*
 * Shows its object while a new item lies in its id range, checking again when the inventory event
 * is raised and it is listening.
 */
#include "dressup/items/new_item_icon.h"

#include "dressup/items/new_item_data.h"

bool NewItemIcon::HasNewItem(std::optional<GameStudio::StudioObjectType> kind, int minRange, int maxRange) {
    return NewItemData::HasNewItem(kind, minRange, maxRange);
}

void NewItemIcon::Awake() {
    if (!autoInit) return;
    AddEvent();
    CheckNewItem();
}

void NewItemIcon::SetIconAppearRange(int minItem, int maxItem) {
    iconAppearRange = {minItem, maxItem};
    CheckNewItem();
}

void NewItemIcon::CheckNewItem() {
    // The bounds are rounded inwards, so a range of 10.2 to 12.8 asks for ids 11 to 12.
    const bool found = HasNewItem(studioObjectType, engine::Truncate(std::ceil(iconAppearRange.x)),
                                  engine::Truncate(std::floor(iconAppearRange.y)));
    if (!found) DisEvent();
    Object().SetActive(found);
}

void NewItemIcon::AddEvent() {
    // isInit mirrors the subscription, so repeated calls add the handler once.
    if (!std::exchange(isInit, true)) NewItemData::OnChangedInventoryEvent().Add(this, &NewItemIcon::CheckNewItem);
}

void NewItemIcon::DisEvent() {
    if (std::exchange(isInit, false)) NewItemData::OnChangedInventoryEvent().Remove(this);
}
