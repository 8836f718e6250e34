#pragma once

#include <string>
#include <vector>

#include "app/data/local_loader.h"
#include "app/data/stored_document.h"
#include "dressup/items/studio_object_type.h"
#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/serializer.h"

// A list of owned items, stored as {"Array": [...]} under one key of the progress store.
template <engine::Record Item>
class Inventory {
public:
    void Init() { LoadJson(LoadStoredDocument(key, kArrayKey)); }

    void LoadJson(const engine::Json& jsonObject) {
        adsItemInventory.clear();
        elementsText.clear();
        std::vector<Item> stored;
        engine::FromJson(jsonObject[kArrayKey], stored);
        for (const Item& item : stored) Append(item);
    }

    engine::Json ToJson() const { return engine::Json().Set(kArrayKey, engine::ToJson(adsItemInventory)); }

    void Save() const {
        const std::string text = std::string("{\"") + kArrayKey + "\":[" + elementsText + "]}";
        engine::Log::Info(text);
        LocalLoader::Instance().SetStr(key, text);
    }

    // In the order granted.
    const std::vector<Item>& GetUserInventories() const { return adsItemInventory; }

protected:
    explicit Inventory(std::string key) : key(std::move(key)) { Init(); }

    void Append(const Item& item) {
        elementsText += (adsItemInventory.empty() ? "" : ",") + engine::Serialize(item);
        adsItemInventory.push_back(item);
    }

    // The first entry that matches decides.
    template <class Matches>
    bool Owns(Matches matches) const {
        const auto found = std::ranges::find_if(adsItemInventory, matches);
        return found != adsItemInventory.end() && found->HasItem;
    }
    // Whether any entry that matches was granted.
    template <class Matches>
    bool Granted(Matches matches) const {
        return std::ranges::any_of(adsItemInventory, [&](const Item& item) { return item.HasItem && matches(item); });
    }

private:
    static constexpr const char* kArrayKey = "Array";

    std::string key;
    std::vector<Item> adsItemInventory;
    // The entries as JSON, kept because the first start saves the growing list some 250 times in one frame.
    std::string elementsText;
};

struct UserInventory {
    int Index = 0;  // the item code
    bool HasItem = false;

    ENGINE_RECORD(UserInventory, (), (Index, HasItem))
};

// The doll parts that the player has unlocked.
class UserInventoryData : public Inventory<UserInventory> {
public:
    static constexpr const char* AD_INVENTORY_IDX = "AdsInventory";

    static UserInventoryData& Instance();
    UserInventoryData() : Inventory(AD_INVENTORY_IDX) {}

    bool IsHasItem(int code) const;
    // Whether the item was ever granted, which is what its being new depends on.
    bool Holds(int code) const;
    // Does nothing for an item already owned. A count above 0 marks the item new.
    void GetItem(int index, int count);

    // Raised when the item is owned, before it is stored.
    engine::Event<> OnAddItemEvent;
};

struct UserStudioItem {
    GameStudio::StudioObjectType StudioObjectType{};
    int Index = 0;
    bool HasItem = false;

    ENGINE_RECORD(UserStudioItem, (), (StudioObjectType, Index, HasItem))
};

// The studio items that the player has unlocked.
class UserStudioInventory : public Inventory<UserStudioItem> {
public:
    static UserStudioInventory& Instance();
    UserStudioInventory() : Inventory("StudioInventory") {}

    bool IsHasItem(GameStudio::StudioObjectType studioObjectType, int code) const;
    bool Holds(GameStudio::StudioObjectType studioObjectType, int code) const;
    // Appends even when the item is owned. A count above 0 marks the bare index new.
    void GetItem(GameStudio::StudioObjectType studioObjectType, int index, int count);
};
