#include "analytics/ad_events/impression_counts.h"

#include "app/user/user.h"

namespace Varnolt::Core::AnalyticsV2::Handlers {

using Style = AdjustEventSettings::ESpecificValueStyle;

std::string ImpressionCount::Token() const {
    std::string token;
    AdjustEventSettings::Instance().TryGetSpecificEventToken(
        valueStyle, AdjustEventSettings::ESpecificActionStyle::Allways, value, token);
    return token;
}

std::array<ImpressionCount, 2> CountImpression(CountedAd kind) {
    const ImpressionCount total{Style::AdImpression_All, User::AdImpressionCount() + 1};
    User::SetAdImpressionCount(total.value);

    ImpressionCount ofKind{};
    if (kind == CountedAd::Interstitial) {
        ofKind = {Style::AdImpression_Interstitial, User::IsImpressionCount() + 1};
        User::SetIsImpressionCount(ofKind.value);
    } else {
        ofKind = {Style::AdImpression_RewardedVideo, User::RvImpressionCount() + 1};
        User::SetRvImpressionCount(ofKind.value);
    }
    User::Save();
    return {total, ofKind};
}

}  // namespace Varnolt::Core::AnalyticsV2::Handlers
