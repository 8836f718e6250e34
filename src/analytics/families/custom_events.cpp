/*
 * Delivers a freely named event to its back end or to the log. The Firebase handler merges the
 * three typed lists into one parameter list, adds the user properties and logs the event, tracing
 * its steps. The dummy handler flattens the same input into one line of text and sends nothing.
 */
#include "analytics/families/custom_events.h"

#include "analytics/analytics_sender.h"
#include "analytics/debug_logger.h"
#include "engine/base/format.h"
#include "engine/platform/services.h"

namespace Varnolt::Core::AnalyticsV2::Handlers {

namespace {
using engine::Format;

constexpr std::string_view kOperation = "SendCustomEvent";

// Keeps the entries' order and adds them to the shared list. With a null isValid every entry
// passes, which is how numbers are handled: a long of 0 is still sent, while HasText drops an
// empty string.
template <class T>
void TryAppend(const std::vector<CustomEventParam<T>>& entries, engine::EventParameters& parameters,
               bool (*isValid)(const T&) = nullptr) {
    for (const auto& [name, value] : entries) {
        if (!isValid || isValid(value)) parameters.push_back({name, value});
    }
}

bool HasText(const std::string& value) {
    return !value.empty();
}
}  // namespace

void CustomEventHandler_Firebase::SendCustomEvent(std::string_view eventName,
                                                  const std::vector<CustomEventStringParam>& stringParams,
                                                  const std::vector<CustomEventLongParam>& longParams,
                                                  const std::vector<CustomEventDoubleParam>& doubleParams) {
    // Writes in development builds only, through Log; the last text written shows which step an
    // event reached.
    const auto trace = [this](std::string_view text) { DebugLogger::Log(*this, kOperation, text); };
    trace(Format("Begin.  eventName: {}", eventName));
    engine::EventParameters parameters;
    trace("TryAppend String Param");
    TryAppend(stringParams, parameters, HasText);
    trace("TryAppend Long Param");
    TryAppend(longParams, parameters);
    trace("TryAppend Double Param");
    TryAppend(doubleParams, parameters);
    trace("TryAppendUserPropertiesToFBParam");
    // Has to come before LogEvent, since the properties travel inside the same parameter list.
    AnalyticsSender::TryAppendUserPropertiesToFBParam(parameters);
    trace("LogEvent");
    engine::Service<engine::ProductAnalytics>().LogEvent(eventName, parameters);
    trace("End");
}

void CustomEventHandler_Dummy::SendCustomEvent(std::string_view eventName,
                                               const std::vector<CustomEventStringParam>& stringParams,
                                               const std::vector<CustomEventLongParam>& longParams,
                                               const std::vector<CustomEventDoubleParam>& doubleParams) {
    // Unlike the Firebase path, empty text values are kept here. Event "win" with a long "level"
    // of 3 gives "eventName: win,  level: 3".
    std::string text = Format("eventName: {}", eventName);
    const auto describe = [&text](const auto& entries) {
        for (const auto& [name, value] : entries) text += Format(",  {}: {}", name, value);
    };
    describe(stringParams);
    describe(longParams);
    describe(doubleParams);
    DebugLogger::Log(*this, kOperation, text);
}

}  // namespace Varnolt::Core::AnalyticsV2::Handlers
