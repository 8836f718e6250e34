#pragma once

#include "analytics/analytics_sender.h"
#include "engine/scene/component.h"

// Places for features that this game does not have: an ad button, an ad on opening the app, and a rating dialog.

class AdButton : public engine::Component {
public:
    void OnClick() {}
    void Callback(const engine::Action& /*callback*/) {}
};

namespace Varnolt::Ads {
class AppOpenAdManager {
public:
    void LoadAd() {}
    void ShowAdIfAvailable() {}
};
}  // namespace Varnolt::Ads

namespace Varnolt::Core {
class InappReview {
public:
    // Only reports that a rating would have been asked for.
    static void Show() { AnalyticsV2::AnalyticsSender::CustomEvent().Send("prompt_ratings"); }
};
}  // namespace Varnolt::Core
