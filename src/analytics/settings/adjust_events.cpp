/*
 * Loads the older token record and builds from it a map from impression count to token. Both
 * accessors read the same Loaded type, so the map matches the record.
 */
#include "analytics/settings/adjust_events.h"

#include "app/data/settings_record.h"
#include "engine/base/statics.h"

namespace Varnolt::Core {
namespace {
struct Loaded {
    const AdjustEvents tokens = LoadSettingsRecord<AdjustEvents>("Varnolt/AdjustEvents");
    // Declared after tokens because it copies from them. Only exact counts are keys: 3 is found, 4
    // is not.
    const std::map<int, std::string> byImpressions{
        {1, tokens.ad_impression_1},    {3, tokens.ad_impression_3},   {5, tokens.ad_impression_5},
        {10, tokens.ad_impression_10},  {20, tokens.ad_impression_20}, {30, tokens.ad_impression_30},
        {40, tokens.ad_impression_40},  {50, tokens.ad_impression_50}, {60, tokens.ad_impression_60},
        {70, tokens.ad_impression_70},  {80, tokens.ad_impression_80}, {90, tokens.ad_impression_90},
        {100, tokens.ad_impression_100}};
};
}  // namespace

const AdjustEvents& AdjustEvents::singleton() {
    return engine::Static<Loaded>().tokens;
}

const std::map<int, std::string>& AnalyticsV2::Util::ImpressionTokenSet() {
    return engine::Static<Loaded>().byImpressions;
}

}  // namespace Varnolt::Core
