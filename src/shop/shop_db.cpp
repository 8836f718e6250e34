/*
 * Reads the table of package contents and keeps it for the rest of the app. ShopDB parses the rows
 * and passes a copy to PackageItemDataContainer, whose static methods then serve them without
 * needing the component.
 */
#include "shop/shop_db.h"

#include "engine/assets/resources.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"

using namespace engine;

namespace {

// The flag is separate from the rows so that an empty first table counts as given too.
struct HeldTable {
    std::vector<PackageItemData> packageItemDatas;
    bool isInit = false;
};

}  // namespace

void PackageItemDataContainer::Init(std::vector<PackageItemData> rows) {
    auto& held = Static<HeldTable>();
    // Later tables are dropped without a message, so loading again does not change what is held.
    if (!held.isInit) held = {std::move(rows), true};
}

const std::vector<PackageItemData>& PackageItemDataContainer::PackageItemDatas() {
    return Static<HeldTable>().packageItemDatas;
}

std::vector<PackageItemData> PackageItemDataContainer::GetPackageItemDatas(int packageItemIndex) {
    Log::Info(Format("GetPackageItemDatas PackageItemIndex : {}", packageItemIndex));
    // This is a copy, so erasing the other packages' rows leaves the held table whole. An index
    // without rows gives an empty list.
    auto rows = PackageItemDatas();
    std::erase_if(rows, [=](const PackageItemData& row) { return row.PackageItemIndex != packageItemIndex; });
    Log::Info(Format("datas : {}", rows.size()));
    return rows;
}

std::vector<PackageItemData> ShopDB::ReadRows() {
    const Json file = Resources::LoadJson("Data/PacakgeItemData").value();
    std::vector<PackageItemData> rows;
    for (const Json& entry : file.Items()) {
        // The sticker type is not read from the file and keeps its default.
        rows.push_back({.PackageItemIndex = entry["PackageItemIndex"].AsInt(),
                        .category = entry["category"].AsString(),
                        .itemCode = entry["itemCode"].AsInt()});
    }
    return rows;
}

void ShopDB::ProcessLoadShopData() {
    packageItemDatas = ReadRows();
    SetData();
}
