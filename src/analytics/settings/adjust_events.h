/*
 * Declares a flat record of event tokens, one string for each event, and a view of its impression
 * tokens keyed by count. The fields start out empty. The view is a separate map filled by hand
 * from the fields, so a new impression field needs an entry there as well.
 */
#pragma once

#include <map>
#include <string>

#include "engine/base/describe.h"

namespace Varnolt::Core {

// The older token record, with a field for each event. AdjustEventSettings has taken its place.
struct AdjustEvents {
    static const AdjustEvents& singleton();

    std::string first_open, first_visit_shop, first_shop_ad_reward;
    std::string level_1_start, level_2_start, level_3_start;
    // Every level from 1 to 10 has an end token, then only every tenth up to 100. Start tokens
    // stop at level 3.
    std::string level_1_end, level_2_end, level_3_end, level_4_end, level_5_end, level_6_end, level_7_end, level_8_end,
        level_9_end, level_10_end, level_20_end, level_30_end, level_40_end, level_50_end, level_60_end, level_70_end,
        level_80_end, level_90_end, level_100_end;
    std::string ad_impression_1, ad_impression_3, ad_impression_5, ad_impression_10, ad_impression_20, ad_impression_30,
        ad_impression_40, ad_impression_50, ad_impression_60, ad_impression_70, ad_impression_80, ad_impression_90,
        ad_impression_100;

    // Names every field above, with the two shop fields last instead of in the order of
    // declaration.
    ENGINE_RECORD(AdjustEvents, (),
                  (first_open, level_1_start, level_2_start, level_3_start, level_1_end, level_2_end, level_3_end,
                   level_4_end, level_5_end, level_6_end, level_7_end, level_8_end, level_9_end, level_10_end,
                   level_20_end, level_30_end, level_40_end, level_50_end, level_60_end, level_70_end, level_80_end,
                   level_90_end, level_100_end, ad_impression_1, ad_impression_3, ad_impression_5, ad_impression_10,
                   ad_impression_20, ad_impression_30, ad_impression_40, ad_impression_50, ad_impression_60,
                   ad_impression_70, ad_impression_80, ad_impression_90, ad_impression_100, first_visit_shop,
                   first_shop_ad_reward))
};

namespace AnalyticsV2 {
// The map holds copies of the strings, taken when it is built.
class Util {
public:
    // The tokens of AdjustEvents by number of impressions.
    static const std::map<int, std::string>& ImpressionTokenSet();
};
}  // namespace AnalyticsV2

}  // namespace Varnolt::Core
