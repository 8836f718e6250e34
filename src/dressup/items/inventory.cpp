/*
 * Grants doll parts and studio items and answers whether the player owns them. Each kind has one
 * shared inventory, which loads itself when constructed and saves after a grant.
 */
#include "dressup/items/inventory.h"

#include "dressup/items/new_item_data.h"
#include "engine/base/statics.h"

UserInventoryData& UserInventoryData::Instance() {
    return engine::Static<UserInventoryData>();
}

// Given the entries {5, false} and {5, true}, this returns false, because the first match decides,
// while Holds(5) returns true.
bool UserInventoryData::IsHasItem(int code) const {
    return Owns([code](const UserInventory& item) { return item.Index == code; });
}

bool UserInventoryData::Holds(int code) const {
    return Granted([code](const UserInventory& item) { return item.Index == code; });
}

// The item is added before it is marked new, because a badge counts only what an inventory holds.
void UserInventoryData::GetItem(int index, int count) {
    if (IsHasItem(index)) return;
    Append({index, true});
    // Doll parts pass no studio type, which tells them apart from studio items in the new-item
    // list.
    if (count > 0) NewItemData::AddNewItem(std::nullopt, index);
    OnAddItemEvent.Raise();
    Save();
}

UserStudioInventory& UserStudioInventory::Instance() {
    return engine::Static<UserStudioInventory>();
}

// Type and code must both match, so the same code under another type does not count.
bool UserStudioInventory::IsHasItem(GameStudio::StudioObjectType studioObjectType, int code) const {
    return Owns(
        [=](const UserStudioItem& item) { return item.StudioObjectType == studioObjectType && item.Index == code; });
}

bool UserStudioInventory::Holds(GameStudio::StudioObjectType studioObjectType, int code) const {
    return Granted(
        [=](const UserStudioItem& item) { return item.StudioObjectType == studioObjectType && item.Index == code; });
}

void UserStudioInventory::GetItem(GameStudio::StudioObjectType studioObjectType, int index, int count) {
    // Makes no ownership check and raises no event, unlike the doll parts; a repeated grant adds a
    // second entry.
    Append({studioObjectType, index, true});
    if (count > 0) NewItemData::AddNewItem(studioObjectType, index);
    Save();
}
