#pragma once

#include <string>
#include <string_view>

#include "analytics/ad_events/ad_vocabulary.h"
#include "analytics/event_delegator.h"

namespace Varnolt::Core::AnalyticsV2::Handlers {

// A step in an ad's life, named after the handler's operation.
enum class AdStep {
    Load,
    FailedToLoad,
    Loaded,
    Prompt,
    Start,
    FailedToStart,
    Show,
    FailedToShow,
    Complete,
    FailedToComplete,
    Click,
    RevenuePaid
};
ENGINE_ENUM(AdStep, Load, FailedToLoad, Loaded, Prompt, Start, FailedToStart, Show, FailedToShow, Complete,
            FailedToComplete, Click, RevenuePaid)

// One operation and its arguments, for the length of the call.
struct AdReport {
    AdStep step;
    std::string_view subject;                  // the placement; of a click or revenue, the ad unit id
    const ErrorInfo* error = nullptr;          // of a failure
    const RevenuePaidInfo* revenue = nullptr;  // of RevenuePaid

    std::string Operation() const { return engine::EnumName(step); }
    // The arguments, as a trace and as a plain log line give them.
    std::string TraceText() const;
    std::string PlainText() const;
};

// A back end sees all twelve operations through Handle.
class IAdsEventHandler : public IEventHandler {
public:
    void Load(std::string_view placement) { Handle({AdStep::Load, placement}); }
    void FailedToLoad(std::string_view placement, const ErrorInfo& errorInfo) {
        Handle({AdStep::FailedToLoad, placement, &errorInfo});
    }
    void Loaded(std::string_view placement) { Handle({AdStep::Loaded, placement}); }
    void Prompt(std::string_view placement) { Handle({AdStep::Prompt, placement}); }
    void Start(std::string_view placement) { Handle({AdStep::Start, placement}); }
    void FailedToStart(std::string_view placement, const ErrorInfo& errorInfo) {
        Handle({AdStep::FailedToStart, placement, &errorInfo});
    }
    void Show(std::string_view placement) { Handle({AdStep::Show, placement}); }
    void FailedToShow(std::string_view placement, const ErrorInfo& errorInfo) {
        Handle({AdStep::FailedToShow, placement, &errorInfo});
    }
    void Complete(std::string_view placement) { Handle({AdStep::Complete, placement}); }
    void FailedToComplete(std::string_view placement, const ErrorInfo& errorInfo) {
        Handle({AdStep::FailedToComplete, placement, &errorInfo});
    }
    void Click(std::string_view adUnitId) { Handle({AdStep::Click, adUnitId}); }
    void RevenuePaid(std::string_view adUnitId, const RevenuePaidInfo& info) {
        Handle({AdStep::RevenuePaid, adUnitId, nullptr, &info});
    }

protected:
    virtual void Handle(const AdReport& report) = 0;
};

}  // namespace Varnolt::Core::AnalyticsV2::Handlers
