/*
 * Formats analytics trace lines with a class and function prefix and passes them to the engine log
 * at info level.
 */
#include "analytics/debug_logger.h"

#include "app/framework/build_setting.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"

namespace Varnolt::Core::AnalyticsV2 {

using engine::Format;

void DebugLogger::Log(std::string_view className, std::string_view funcName, std::string_view log) {
    // Returns before formatting, though text that a caller has built for the log argument has
    // already been paid for.
    if (!BuildTools::BuildSetting::IS_DEV()) return;
    engine::Log::Info(Format("<color=#88ff55>[<b>AnalyticsV2</b>.{}.{}]</color> {}", className, funcName, log));
}

void DebugLogger::Log(const Handlers::IEventHandler& handler, std::string_view funcName, std::string_view log) {
    // IEventHandler has a virtual destructor, so typeid on the reference gives the object's own
    // class, not the interface.
    Log(engine::TypeName(typeid(handler)), funcName, log);
}

void DebugLogger::LogPlain(const Handlers::IEventHandler& handler, std::string_view funcName, std::string_view log) {
    engine::Log::Info(Format("[AnalyticsV2.{}.{}] {}", engine::TypeName(typeid(handler)), funcName, log));
}

}  // namespace Varnolt::Core::AnalyticsV2
