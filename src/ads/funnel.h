#pragma once

#include "analytics/analytics_sender.h"

namespace Varnolt::Ads {

using Funnel = Core::AnalyticsV2::EInterstitialAdsFunnel;

// Reports how far an interstitial request has come.
inline void SendFunnel(Funnel step) {
    Core::AnalyticsV2::AnalyticsSender::CustomEvent().Send(engine::EnumName(step));
}

}  // namespace Varnolt::Ads
