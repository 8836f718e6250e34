#include "dressup/items/new_item_data.h"

#include "app/data/json_array_data.h"
#include "app/data/local_loader.h"
#include "app/data/stored_document.h"
#include "engine/base/statics.h"

using namespace engine;

namespace {

constexpr const char* kKey = "NewItem";

struct NewItems {
    JsonArrayData<int> newItemList;
    Event<> changed;
    bool isLoad = false;
};

std::vector<int>& LoadedIds() {
    NewItemData::LoadData();
    return Static<NewItems>().newItemList.data;
}

}  // namespace

const std::vector<int>& NewItemData::NewItemList() {
    return LoadedIds();
}

void NewItemData::AddNewItem(int itemCode) {
    auto& ids = LoadedIds();
    if (std::ranges::find(ids, itemCode) != ids.end()) return;
    ids.push_back(itemCode);
    OnChangedInventoryEvent().Raise();
    SaveData();
}

void NewItemData::RemoveNewItem(int itemCode) {
    auto& ids = LoadedIds();
    if (const auto found = std::ranges::find(ids, itemCode); found != ids.end()) ids.erase(found);
    OnChangedInventoryEvent().Raise();
    SaveData();
}

Event<>& NewItemData::OnChangedInventoryEvent() {
    return Static<NewItems>().changed;
}

void NewItemData::LoadData() {
    auto& items = Static<NewItems>();
    if (!std::exchange(items.isLoad, true)) FromJson(LoadStoredDocument(kKey, "data"), items.newItemList);
}

void NewItemData::SaveData() {
    LoadData();
    LocalLoader::Instance().SetStr(kKey, Serialize(Static<NewItems>().newItemList));
}
