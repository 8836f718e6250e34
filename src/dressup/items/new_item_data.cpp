#include "dressup/items/new_item_data.h"

#include "app/data/json_array_data.h"
#include "app/data/local_loader.h"
#include "app/data/stored_document.h"
#include "dressup/items/inventory.h"
#include "engine/base/statics.h"

using namespace engine;
using GameStudio::StudioObjectType;

namespace {

constexpr const char* kKey = "NewItem";
// Beside the list, which older games read and write as it is: the items whose number is listed for another item but
// that the player has tapped, or that were there before that other item came.
constexpr const char* kSeenKey = "NewItemSeen";

struct SeenItem {
    GameStudio::StudioObjectType StudioObjectType = GameStudio::StudioObjectType::NONE;  // none for a doll part
    int Index = 0;

    bool operator==(const SeenItem&) const = default;
    ENGINE_RECORD(SeenItem, (), (StudioObjectType, Index))
};

SeenItem Item(NewItemData::ItemKind kind, int itemCode) {
    return {kind.value_or(StudioObjectType::NONE), itemCode};
}

struct NewItems {
    JsonArrayData<int> newItemList;
    // Only of numbers in the list.
    JsonArrayData<SeenItem> seen;
    Event<> changed;
    bool isLoad = false;

    bool IsListed(int itemCode) const {
        return std::ranges::find(newItemList.data, itemCode) != newItemList.data.end();
    }
    bool IsSeen(const SeenItem& item) const { return std::ranges::find(seen.data, item) != seen.data.end(); }
    void SaveSeen() const { LocalLoader::Instance().SetStr(kSeenKey, Serialize(seen)); }
};

NewItems& Loaded() {
    NewItemData::LoadData();
    return Static<NewItems>();
}

bool Holds(const SeenItem& item) {
    if (item.StudioObjectType == StudioObjectType::NONE) return UserInventoryData::Instance().Holds(item.Index);
    return UserStudioInventory::Instance().Holds(item.StudioObjectType, item.Index);
}

// The items of both inventories that have that number, other than `besides`.
std::vector<SeenItem> OthersWith(const SeenItem& besides) {
    std::vector<SeenItem> others;
    const auto add = [&](const SeenItem& item) {
        if (item != besides && std::ranges::find(others, item) == others.end()) others.push_back(item);
    };
    if (UserInventoryData::Instance().Holds(besides.Index)) add({StudioObjectType::NONE, besides.Index});
    for (const UserStudioItem& item : UserStudioInventory::Instance().GetUserInventories())
        if (item.HasItem && item.Index == besides.Index) add({item.StudioObjectType, item.Index});
    return others;
}

bool IsNew(const NewItems& items, const SeenItem& item) {
    return Holds(item) && !items.IsSeen(item);
}

}  // namespace

const std::vector<int>& NewItemData::NewItemList() {
    return Loaded().newItemList.data;
}

bool NewItemData::HasNewItem(ItemKind kind, int minRange, int maxRange) {
    const NewItems& items = Loaded();
    return std::ranges::any_of(items.newItemList.data, [&](int id) {
        return id >= minRange && id <= maxRange && IsNew(items, Item(kind, id));
    });
}

void NewItemData::AddNewItem(int itemCode) {
    auto& ids = Loaded().newItemList.data;
    if (std::ranges::find(ids, itemCode) != ids.end()) return;
    ids.push_back(itemCode);
    OnChangedInventoryEvent().Raise();
    SaveData();
}

// The items seen are stored before the number that would make them new again.
void NewItemData::AddNewItem(ItemKind kind, int itemCode) {
    NewItems& items = Loaded();
    const SeenItem item = Item(kind, itemCode);
    if (items.IsListed(itemCode)) {
        if (std::erase(items.seen.data, item) == 0) return;
        OnChangedInventoryEvent().Raise();
        return items.SaveSeen();
    }
    if (const auto others = OthersWith(item); !others.empty()) {
        items.seen.data.insert(items.seen.data.end(), others.begin(), others.end());
        items.SaveSeen();
    }
    AddNewItem(itemCode);
}

// The number leaves the list before the items seen with it, so that no stop in between makes them new.
void NewItemData::RemoveNewItem(int itemCode) {
    NewItems& items = Loaded();
    auto& ids = items.newItemList.data;
    if (const auto found = std::ranges::find(ids, itemCode); found != ids.end()) ids.erase(found);
    OnChangedInventoryEvent().Raise();
    SaveData();
    if (std::erase_if(items.seen.data, [itemCode](const SeenItem& item) { return item.Index == itemCode; }) > 0)
        items.SaveSeen();
}

void NewItemData::RemoveNewItem(ItemKind kind, int itemCode) {
    NewItems& items = Loaded();
    const SeenItem item = Item(kind, itemCode);
    if (!Holds(item)) return;
    const auto others = OthersWith(item);
    const bool othersNew = items.IsListed(itemCode) &&
                           std::ranges::any_of(others, [&](const SeenItem& other) { return IsNew(items, other); });
    if (!othersNew) return RemoveNewItem(itemCode);
    const bool changed = !items.IsSeen(item);
    if (changed) items.seen.data.push_back(item);
    OnChangedInventoryEvent().Raise();
    if (changed) items.SaveSeen();
}

Event<>& NewItemData::OnChangedInventoryEvent() {
    return Static<NewItems>().changed;
}

// An older game may have taken numbers off the list and left their items here.
void NewItemData::LoadData() {
    auto& items = Static<NewItems>();
    if (std::exchange(items.isLoad, true)) return;
    FromJson(LoadStoredDocument(kKey, "data"), items.newItemList);
    FromJson(LoadStoredDocument(kSeenKey, "data"), items.seen);
    std::erase_if(items.seen.data, [&](const SeenItem& item) { return !items.IsListed(item.Index); });
}

void NewItemData::SaveData() {
    LoadData();
    LocalLoader::Instance().SetStr(kKey, Serialize(Static<NewItems>().newItemList));
}
