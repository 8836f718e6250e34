/*
 * Checks the shop's product and package tables against the data files behind them, and how they
 * react to replaced data. Package contents are there only after a ShopDB has been spawned and
 * frames have run, while product rows come from the ProductLoader's setting, which LoadData
 * refills in place.
 */
#include <gmock/gmock.h>

#include "dressup/items/lock_tables.h"
#include "engine/assets/resources.h"
#include "engine/base/serializer.h"
#include "shop/detail_content_pool.h"
#include "shop/shop_db.h"
#include "shop/shop_setting.h"
#include "support/engine_test.h"

namespace {
using namespace engine;
using testing::ElementsAre;

using Catalogue = EngineTest;

// Keeps the rows' order, which the last test relies on.
std::vector<int> CodesOf(int packageItemIndex) {
    std::vector<int> codes;
    for (const auto& row : PackageItemDataContainer::GetPackageItemDatas(packageItemIndex))
        codes.push_back(row.itemCode);
    return codes;
}

TEST_F(Catalogue, ThePackagesHoldExactlyTheItemsThatTheLockTablesMarkAsTheirs) {
    // The flag tells doll parts (true) from studio items (false), so equal numbers from the two
    // lock tables stay distinct.
    std::vector<std::pair<bool, int>> marked, packaged;
    const Json parts = Resources::LoadJson("Data/PartAdsData").value();
    for (const Json& row : parts["AdsItemData"].Items()) {
        if (row["IsShop"].AsBool()) marked.emplace_back(true, row["Index"].AsInt());
    }
    for (const auto& row : Data::StudioAdsDataParse::DataInstance()->studioAdsDatas) {
        if (row.IsShop) marked.emplace_back(false, row.Index);
    }
    Spawn<ShopDB>();
    RunFrames();
    for (int order = 0; order < kPackageCount; ++order) {
        const ProductData* package = ProductLoader::Instance().GetProductDataWithOrder(order);
        ASSERT_TRUE(package);
        const auto rows = PackageItemDataContainer::GetPackageItemDatas(package->PackageItemIndex);
        EXPECT_EQ(rows.size(), 20U);
        for (const auto& row : rows) packaged.emplace_back(row.IsDollPart(), row.itemCode);
    }
    // Order is free but counts matter: an item packaged twice, or marked and left out, fails.
    EXPECT_THAT(packaged, testing::UnorderedElementsAreArray(marked));
}

TEST_F(Catalogue, TheRecordIsUpToDateWithItsDataFile) {
    ShopSetting& setting = ProductLoader::Instance().GetShopSetting();
    // Taken before LoadData, which overwrites the same object.
    const std::string shipped = Serialize(setting);
    setting.LoadData();
    EXPECT_EQ(Serialize(setting), shipped);
}

TEST_F(Catalogue, ARefillUpdatesAndAppendsRowsUntilACurrencyIsUnknown) {
    Resources::OverrideText("Data/ProductData", R"([
        {"productKey": "school", "currency": "coin", "price": "5", "PackageItemIndex": 7.9, "order": 1},
        {"productKey": "School", "currency": "in_app", "order": 1.5},
        {"productKey": "wizard", "currency": "Coin", "order": 9},
        {"productKey": "pirate", "currency": "coin"}])");
    ProductLoader& loader = ProductLoader::Instance();
    ShopSetting& setting = loader.GetShopSetting();
    // Keys match by case, so "School" becomes a new row beside "school". The unknown "Coin" ends
    // the refill, so "pirate" is never reached and "School" stays last.
    setting.LoadData();

    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("'Coin'")));
    const ProductData& school = *setting.GetProductData("school");
    EXPECT_EQ(school.currency, Currency::coin);
    EXPECT_EQ(school.price, "5");
    // Fractions are cut off, not rounded: 7.9 gives 7, and 1.5 below gives 1.
    EXPECT_EQ(school.PackageItemIndex, 7);
    // The new row names no thumbnail, so the old value stays.
    EXPECT_EQ(school.thumbnail, "Shop/shop_thumbnail_school");
    EXPECT_EQ(setting.productDatas.back().productKey, "School");
    EXPECT_EQ(setting.productDatas.back().order, 1);
    // Both "school" and "School" now have order 1; the earlier row is found.
    EXPECT_EQ(loader.GetProductDataWithOrder(1), &school);
    EXPECT_FALSE(loader.GetProductDataWithOrder(9));
}

TEST_F(Catalogue, TheFirstContentsTableStaysAndGivesAPackagesRowsInOrder) {
    // No ShopDB has run yet, so there are no rows.
    EXPECT_THAT(CodesOf(2), ElementsAre());
    Resources::OverrideText("Data/PacakgeItemData", R"([
        {"PackageItemIndex": 2, "itemCode": 9}, {"PackageItemIndex": 1, "itemCode": 5},
        {"PackageItemIndex": 2.7, "itemCode": 3.9}])");
    Spawn<ShopDB>();
    RunFrames();
    Resources::OverrideText("Data/PacakgeItemData", "[]");
    Spawn<ShopDB>();
    RunFrames();
    // 2.7 is cut to package 2 and 3.9 to code 3; the empty table given to the second ShopDB
    // replaces nothing.
    EXPECT_THAT(CodesOf(2), ElementsAre(9, 3));
    EXPECT_TRUE(Logged("GetPackageItemDatas PackageItemIndex : 2"));
    EXPECT_TRUE(Logged("datas : 2"));
}

}  // namespace
