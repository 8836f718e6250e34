/*
 * Keeps the shop's catalogue and finds packages in it by key or by place. ProductLoader reads the
 * saved record once, when its shared instance is made, and answers lookups from memory. LoadData
 * merges a second file into such a record, matching rows by key.
 */
#include "shop/shop_setting.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/serializer.h"
#include "engine/base/statics.h"

using namespace engine;

ProductData* ShopSetting::GetProductData(std::string_view key) {
    // The pointer leads into the vector, so it holds only until a row is added or removed.
    const auto found = std::ranges::find(productDatas, key, &ProductData::productKey);
    return found == productDatas.end() ? nullptr : &*found;
}

void ShopSetting::LoadData() {
    const Json file = Resources::LoadJson("Data/ProductData").value();
    for (const Json& entry : file.Items()) {
        const std::string& key = entry["productKey"].AsString();
        ProductData* row = GetProductData(key);
        // A key seen for the first time gets a new row at the end, with default thumbnail and
        // colours. Rows whose key is absent from the file stay as they are.
        if (!row) {
            row = &productDatas.emplace_back();
            row->productKey = key;
        }
        // The name is checked before the other fields are copied. Rows handled earlier in the loop
        // keep their new values when this one stops it.
        const auto currency = EnumFromName<Currency>(entry["currency"].AsString());
        if (!currency) {
            Log::Error(Format("The package '{}' has the unknown currency '{}'", key, entry["currency"].AsString()));
            return;
        }
        row->currency = *currency;
        row->price = entry["price"].AsString();
        row->value = entry["value"].AsString();
        row->title = entry["title"].AsString();
        row->info = entry["info"].AsString();
        row->expiration = entry["expiration"].AsString();
        row->PackageItemIndex = entry["PackageItemIndex"].AsInt();
        row->order = entry["order"].AsInt();
    }
}

ProductLoader& ProductLoader::Instance() {
    return Static<ProductLoader>();
}

ProductLoader::ProductLoader() {
    FromJson(Resources::LoadJson("Setting/ShopSetting").value(), shopSetting);
}

const ProductData* ProductLoader::GetProductDataWithOrder(int order) const {
    // The search goes by the order field, not by the row's index, so rows may be stored in any
    // sequence.
    const auto found = std::ranges::find(shopSetting.productDatas, order, &ProductData::order);
    return found == shopSetting.productDatas.end() ? nullptr : &*found;
}
