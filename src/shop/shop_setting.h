#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/popups/currency.h"
#include "engine/base/color.h"

// One package of the shop.
struct ProductData {
    std::string productKey;
    Currency currency = Currency::in_app;
    std::string price, value, title, info, expiration;  // kept with the row; the screen shows none of them
    int PackageItemIndex = 0;                           // of its list in the contents table
    int order = 0;                                      // its place in the carousel
    std::string thumbnail;                              // a sprite's resource path
    engine::Color UpperImageColor, OutlineImageColr;

    ENGINE_RECORD(ProductData, (),
                  (productKey, currency, price, value, title, info, expiration, PackageItemIndex, order, thumbnail,
                   UpperImageColor, OutlineImageColr))
};

// The record "Setting/ShopSetting". It must have a row for each place in the carousel.
struct ShopSetting {
    // The first row with that key, or null.
    ProductData* GetProductData(std::string_view key);
    // For editing the record: adds and updates rows from "Data/ProductData", keeping their thumbnails and colours.
    // It stops, with an error in the log, at a row whose currency is unknown.
    void LoadData();

    std::vector<ProductData> productDatas;

    ENGINE_RECORD(ShopSetting, (), (productDatas))
};

class ProductLoader {
public:
    // The first use loads the record, and throws when the app lacks it.
    static ProductLoader& Instance();
    ProductLoader();

    // The first row for that place, or null.
    const ProductData* GetProductDataWithOrder(int order) const;
    ShopSetting& GetShopSetting() { return shopSetting; }

private:
    ShopSetting shopSetting;
};
