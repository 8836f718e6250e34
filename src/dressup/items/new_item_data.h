#pragma once

#include <vector>

#include "engine/base/event.h"

// The items that the player has gained and not yet tapped: doll parts by code, studio items by their bare index.
class NewItemData {
public:
    static const std::vector<int>& NewItemList();
    static bool HasNewItem() { return !NewItemList().empty(); }

    static void AddNewItem(int itemCode);
    // Announces and stores the list even when the id was not in it.
    static void RemoveNewItem(int itemCode);
    static engine::Event<>& OnChangedInventoryEvent();

    static void LoadData();
    static void SaveData();
};
