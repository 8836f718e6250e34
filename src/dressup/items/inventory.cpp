#include "dressup/items/inventory.h"

#include "dressup/items/new_item_data.h"
#include "engine/base/statics.h"

UserInventoryData& UserInventoryData::Instance() {
    return engine::Static<UserInventoryData>();
}

bool UserInventoryData::IsHasItem(int code) const {
    return Owns([code](const UserInventory& item) { return item.Index == code; });
}

void UserInventoryData::GetItem(int index, int count) {
    if (IsHasItem(index)) return;
    if (count > 0) NewItemData::AddNewItem(index);
    Append({index, true});
    OnAddItemEvent.Raise();
    Save();
}

UserStudioInventory& UserStudioInventory::Instance() {
    return engine::Static<UserStudioInventory>();
}

bool UserStudioInventory::IsHasItem(GameStudio::StudioObjectType studioObjectType, int code) const {
    return Owns(
        [=](const UserStudioItem& item) { return item.StudioObjectType == studioObjectType && item.Index == code; });
}

void UserStudioInventory::GetItem(GameStudio::StudioObjectType studioObjectType, int index, int count) {
    if (count > 0) NewItemData::AddNewItem(index);
    Append({studioObjectType, index, true});
    Save();
}
