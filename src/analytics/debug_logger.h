#pragma once

#include <string_view>

#include "analytics/event_delegator.h"

namespace Varnolt::Core::AnalyticsV2 {

class DebugLogger {
public:
    // Writes in development builds only.
    static void Log(std::string_view className, std::string_view funcName, std::string_view log);
    // The same, under the handler's own class name.
    static void Log(const Handlers::IEventHandler& handler, std::string_view funcName, std::string_view log);

    // Writes in every build, without colour marks.
    static void LogPlain(const Handlers::IEventHandler& handler, std::string_view funcName, std::string_view log);
};

}  // namespace Varnolt::Core::AnalyticsV2
