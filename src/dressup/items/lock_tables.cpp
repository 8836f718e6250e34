/*
 * Answers which doll parts and studio items are free, unlocked by ads or part of a package. Part
 * rows are picked by a category's code range and cached per category, while studio rows are copied
 * out on every call. The studio record is read on first use and then kept.
 */
#include "dressup/items/lock_tables.h"

#include "dressup/doll/part_catalogue.h"
#include "engine/assets/resources.h"
#include "engine/base/serializer.h"

namespace Data {
using namespace engine;

void PartAdsData::Parse(const Json& jsonObject) {
    Index = jsonObject["Index"].AsInt();
    IsAds = jsonObject["IsAds"].AsBool();
    IsShop = jsonObject["IsShop"].AsBool();
}

PartAdsDataParse::PartAdsDataParse() {
    assetPath = "Data/PartAdsData";
    templateName = "AdsItemData";
}

const std::vector<PartAdsData>& PartAdsDataParse::GetPartArray(const std::string& partKey) {
    const CharacterPartInfo& category = CharacterPartData::Entry(partKey);
    // The entry is made before the rows are gathered, so a category without rows is cached too.
    // Map entries do not move, so references handed out earlier stay valid when another category
    // is added.
    const auto [cached, isNew] = partDic.try_emplace(partKey);
    auto& rows = cached->second;
    if (!isNew) return rows;
    std::ranges::copy_if(data, std::back_inserter(rows), [&](const PartAdsData& row) {
        return row.Index >= category.StartCode && row.Index <= category.LastCode() && !(row.IsAds && row.IsShop);
    });
    // IsShop is compared first, giving free (0, 0), ads (0, 1), package (1, 0). The stable sort
    // keeps the table's order within a group.
    std::ranges::stable_sort(rows, {}, [](const PartAdsData& row) { return std::pair(row.IsShop, row.IsAds); });
    return rows;
}

const PartAdsData* PartAdsDataParse::IsAdsPart(int code) const {
    const auto found = std::ranges::find(data, code, &PartAdsData::Index);
    return found == data.end() ? nullptr : &*found;
}

const StudioAdsDataParse* StudioAdsDataParse::DataInstance() {
    auto& dataInstance = Static<std::optional<StudioAdsDataParse>>();
    if (!dataInstance)
        dataInstance = Deserialize<StudioAdsDataParse>(Resources::LoadText("Setting/StudioAds").value_or(""));
    return dataInstance ? &*dataInstance : nullptr;
}

std::vector<StudioAdsData> StudioAdsDataParse::GetAdsData(GameStudio::StudioObjectType studioObjectType) const {
    auto rows = studioAdsDatas;
    std::erase_if(rows, [=](const StudioAdsData& row) { return row.StudioObjectType != studioObjectType; });
    return rows;
}

}  // namespace Data
