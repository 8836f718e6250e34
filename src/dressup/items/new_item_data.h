#pragma once

#include <optional>
#include <vector>

#include "dressup/items/studio_object_type.h"
#include "engine/base/event.h"

// The items that the player has gained and not yet tapped: doll parts by code, studio items by their bare index. A
// number may be a skin tone's code or the index of several kinds of studio item, so an item is new only while its
// number is listed, an inventory holds it, and it has not been tapped since it was granted.
class NewItemData {
public:
    // Whose a number is: a doll part's, without a kind, or a studio item's of that kind.
    using ItemKind = std::optional<GameStudio::StudioObjectType>;

    static const std::vector<int>& NewItemList();
    // Whether any number is listed, whether or not an item that holds it still shows a badge.
    static bool HasNewItem() { return !NewItemList().empty(); }
    static bool HasNewItem(ItemKind kind, int minRange, int maxRange);

    // The number alone: new for every item that holds it.
    static void AddNewItem(int itemCode);
    // What an inventory has just added: new, while other items with its number keep what they were.
    static void AddNewItem(ItemKind kind, int itemCode);
    // Takes the number off the list for every item. Announces and stores the list even when it was not listed.
    static void RemoveNewItem(int itemCode);
    // The player has tapped the item: it is no longer new, and others with its number that are new stay so. Nothing
    // changes for an item that no inventory holds, which was never new.
    static void RemoveNewItem(ItemKind kind, int itemCode);
    static engine::Event<>& OnChangedInventoryEvent();

    static void LoadData();
    static void SaveData();
};
