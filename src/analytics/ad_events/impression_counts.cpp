/*
 * Raises the stored impression counts and looks up the Adjust token for a count just reached.
 * Callers count first and then ask each result for its token, which is matched against the new
 * value.
 */
#include "analytics/ad_events/impression_counts.h"

#include "app/user/user.h"
#include "core/math/math_util.h"

namespace Varnolt::Core::AnalyticsV2::Handlers {

using Style = AdjustEventSettings::ESpecificValueStyle;
using Varnolt::Util::MathUtil::SaturatedSum;

std::string ImpressionCount::Token() const {
    std::string token;
    // The result of the lookup isn't checked, as an empty token already says that there is none.
    AdjustEventSettings::Instance().TryGetSpecificEventToken(
        valueStyle, AdjustEventSettings::ESpecificActionStyle::Allways, value, token);
    return token;
}

// With 9 impressions in all and 4 interstitials, another interstitial gives 10 and 5. Both are
// saved together at the end.
std::array<ImpressionCount, 2> CountImpression(CountedAd kind) {
    const ImpressionCount total{Style::AdImpression_All, SaturatedSum(User::AdImpressionCount(), 1)};
    User::SetAdImpressionCount(total.value);

    ImpressionCount ofKind{};
    if (kind == CountedAd::Interstitial) {
        ofKind = {Style::AdImpression_Interstitial, SaturatedSum(User::IsImpressionCount(), 1)};
        User::SetIsImpressionCount(ofKind.value);
    } else {
        ofKind = {Style::AdImpression_RewardedVideo, SaturatedSum(User::RvImpressionCount(), 1)};
        User::SetRvImpressionCount(ofKind.value);
    }
    User::Save();
    return {total, ofKind};
}

}  // namespace Varnolt::Core::AnalyticsV2::Handlers
