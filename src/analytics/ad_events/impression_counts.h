#pragma once

#include <array>
#include <string>

#include "analytics/settings/adjust_event_settings.h"

namespace Varnolt::Core::AnalyticsV2::Handlers {

enum class CountedAd { Interstitial, RewardedVideo };

struct ImpressionCount {
    AdjustEventSettings::ESpecificValueStyle valueStyle;
    int value;

    // Of the attribution event for reaching this count; empty when there is none.
    std::string Token() const;
};

// Counts one shown ad in the user record and saves it. Gives the new total, then the new count of that kind.
std::array<ImpressionCount, 2> CountImpression(CountedAd kind);

}  // namespace Varnolt::Core::AnalyticsV2::Handlers
