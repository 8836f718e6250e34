#pragma once

#include <string>
#include <vector>

#include "dressup/items/studio_object_type.h"
#include "engine/scene/component.h"

// One item of a package.
struct PackageItemData {
    bool IsDollPart() const { return category == "Custom"; }

    int PackageItemIndex = 0;
    GameStudio::StudioObjectType StudioObjectType_STICKER = GameStudio::StudioObjectType::STICKER;
    std::string category;
    int itemCode = 0;  // a doll part's code, or a sticker's index
};

// Holds the first contents table that it is given, for as long as the app runs. Until then it is empty.
class PackageItemDataContainer {
public:
    static void Init(std::vector<PackageItemData> rows);

    static const std::vector<PackageItemData>& PackageItemDatas();
    // In table order.
    static std::vector<PackageItemData> GetPackageItemDatas(int packageItemIndex);
};

// Loads the contents table when it starts.
class ShopDB : public engine::Component {
public:
    // The rows of "Data/PacakgeItemData". It throws when the app lacks the file.
    static std::vector<PackageItemData> ReadRows();

    void ProcessLoadShopData();
    void SetData() const { PackageItemDataContainer::Init(packageItemDatas); }

protected:
    void Start() override { ProcessLoadShopData(); }

private:
    std::vector<PackageItemData> packageItemDatas;
};
