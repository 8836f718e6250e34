/*
 * Passes each stage operation on to the added handlers. The arguments go on as const references
 * and are not moved, since several handlers read them in turn.
 */
#pragma once

#include "analytics/stage/stage_event_handler.h"

namespace Varnolt::Core::AnalyticsV2::Delegator {

// Each operation takes any of the handler's argument lists.
class StageEventDelegator : public EventDelegator<Handlers::IStageEventHandler> {
public:
    void StartStage(const auto&... args) {
        FanOut([&](auto& handler) { handler.StartStage(args...); });
    }
    // The score comes last: CompleteStage(2, 5, 300) is world 2, stage 5, score 300.
    void CompleteStage(const auto&... args) {
        FanOut([&](auto& handler) { handler.CompleteStage(args...); });
    }
    void FailStage(const auto&... args) {
        FanOut([&](auto& handler) { handler.FailStage(args...); });
    }

protected:
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
    void TryAddAdjust() override;
    void TryAddFunnel() override;
};

}  // namespace Varnolt::Core::AnalyticsV2::Delegator
