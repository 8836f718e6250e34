#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/data/public_data.h"
#include "dressup/items/studio_object_type.h"

namespace Data {

// How a doll part is obtained: it is free, unlocked by a rewarded video, or part of a package.
struct PartAdsData : PublicDataBase {
    void Parse(const engine::Json& jsonObject) override;

    int Index = 0;  // the item code
    bool IsAds = false, IsShop = false;
};

class PartAdsDataParse : public PublicDataParseBase<PartAdsDataParse, PartAdsData> {
public:
    PartAdsDataParse();

    // A category's rows as listed: free, then ad-locked, then package items. A row with both flags is left out.
    const std::vector<PartAdsData>& GetPartArray(const std::string& partKey);
    // The row of a code, whatever its flags.
    const PartAdsData* IsAdsPart(int code) const;

private:
    std::map<std::string, std::vector<PartAdsData>> partDic;
};

struct StudioAdsData {
    GameStudio::StudioObjectType StudioObjectType{};
    int Index = 0;
    bool IsAds = false, IsShop = false;

    ENGINE_RECORD(StudioAdsData, (), (StudioObjectType, Index, IsAds, IsShop))
};

struct StudioAdsDataParse {
    // Null when the app lacks the record.
    static const StudioAdsDataParse* DataInstance();

    // Both give every row of the type; the caller reads the flags.
    std::vector<StudioAdsData> GetAdsData(GameStudio::StudioObjectType studioObjectType) const;
    std::vector<StudioAdsData> GetShopData(GameStudio::StudioObjectType studioObjectType) const {
        return GetAdsData(studioObjectType);
    }

    std::vector<StudioAdsData> studioAdsDatas;

    ENGINE_RECORD(StudioAdsDataParse, (), (studioAdsDatas))
};

}  // namespace Data
