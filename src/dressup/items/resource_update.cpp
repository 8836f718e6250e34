/*
 * Grants the starting doll parts once, with a flag in memory and a stored mark to tell that it is
 * done.
 */
#include "dressup/items/resource_update.h"

#include "app/data/json_array_data.h"
#include "dressup/items/inventory.h"

namespace {
constexpr std::string_view kDoneKey = "ResourceLoad";
}

void ResourceUpdate::GetResource() {
    isFirst = isFirst || engine::Json::Parse(LocalLoader::Instance().GetStr(kDoneKey)) == engine::Json(true);
    if (!isFirst) GetSecondResourceUpdate();
}

void ResourceUpdate::GetSecondResourceUpdate() {
    JsonArrayData<int> grant;
    for (int code : grant.GetResourceJsonData("Data/StartGrant")) UserInventoryData::Instance().GetItem(code, 1);
    isFirst = true;
    // The mark is stored after the loop, so a stop midway leaves the grant to be run again from
    // the start.
    LocalLoader::Instance().SetStr(kDoneKey, engine::Json(isFirst).Dump());
}
