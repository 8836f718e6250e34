/*
 * Sends a notification's action and placement to Firebase through FirebaseHelper, with a trace
 * line first in development builds; the dummy handler just writes that same text, in any build.
 */
#include "analytics/families/notification_events.h"

#include "analytics/debug_logger.h"
#include "analytics/firebase_helper.h"
#include "engine/base/format.h"

namespace Varnolt::Core::AnalyticsV2::Handlers {

namespace {
std::string Describe(std::string_view action, std::string_view placement) {
    return engine::Format("action: {},  placement: {}", action, placement);
}
}  // namespace

void MobileNotificationEventHandler_Firebase::Send(std::string_view action, std::string_view placement) {
    DebugLogger::Log(*this, "Send", Describe(action, placement));
    // The event name is plain text, so the string_view overload of LogEvent is taken; it adds the
    // user properties before sending.
    FirebaseHelper::LogEvent("notification", {FirebaseHelper::Text(EFirebaseParamKey::action, action),
                                              FirebaseHelper::Text(EFirebaseParamKey::placement, placement)});
}

void MobileNotificationEventHandler_Dummy::Send(std::string_view action, std::string_view placement) {
    DebugLogger::LogPlain(*this, "Send", Describe(action, placement));
}

}  // namespace Varnolt::Core::AnalyticsV2::Handlers
