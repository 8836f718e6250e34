/*
 * Chooses the handlers that receive stage operations. Each hook adds one handler type, and only
 * the funnel depends on the settings.
 */
#include "analytics/stage/stage_event_delegator.h"

#include "analytics/analytics_sender.h"
#include "analytics/stage/stage_handlers.h"

namespace Varnolt::Core::AnalyticsV2::Delegator {

void StageEventDelegator::TryAddGameAnalyticsHandler() {
    Add<Handlers::StageEventHandler_GameAnalytics>();
}

void StageEventDelegator::TryAddFirebaseHandler() {
    Add<Handlers::StageEventHandler_Firebase>();
}

void StageEventDelegator::TryAddAdjust() {
    Add<Handlers::StageEventHandler_Adjust>();
}

void StageEventDelegator::TryAddFunnel() {
    const AnalyticsV2Settings* settings = AnalyticsSender::Settings();
    // Without a settings record there is no funnel, although a default-made AnalyticsV2Settings
    // would switch it on.
    if (settings && settings->UseStageAutoFunnel()) Add<Handlers::StageEventHandler_Funnel>();
}

}  // namespace Varnolt::Core::AnalyticsV2::Delegator
