/*
 * Builds parameter lists for Firebase events and logs them. The specific senders put their fields
 * together with Text and Integer or with ImpressionParameters, and all go through the string_view
 * LogEvent, which adds the user properties and calls the service. Parameter names come from
 * EFirebaseParamKey, except in ImpressionParameters, which spells them out.
 */
#include "analytics/firebase_helper.h"

#include "analytics/analytics_sender.h"
#include "engine/platform/services.h"

namespace Varnolt::Core::AnalyticsV2::Handlers {

using engine::EnumName;
using engine::EventParameters;
using Key = EFirebaseParamKey;

void FirebaseHelper::SendEvent(EFirebaseEvent eventName, EFirebaseAction action, std::string_view placement,
                               bool isFirst) {
    // The flag travels as a number, 1 or 0.
    LogEvent(eventName, {Text(Key::action, EnumName(action)), Text(Key::placement, placement),
                         Integer(Key::is_first, isFirst ? 1 : 0)});
}

void FirebaseHelper::SendFailEvent(EFirebaseEvent eventName, EFirebaseAction action, std::string_view placement,
                                   const ErrorInfo& errorInfo) {
    // The error code is sent as text: 3 becomes "3".
    LogEvent(eventName, {Text(Key::action, EnumName(action)), Text(Key::placement, placement),
                         Text(Key::fail_platform, EnumName(errorInfo.ErrorFromType)),
                         Text(Key::fail_code, std::to_string(errorInfo.ErrorCode))});
}

void FirebaseHelper::RevenuePaid(const RevenuePaidInfo& info) {
    // No ad type is given, so ad_type is absent from this event.
    LogEvent(engine::ProductAnalytics::kAdImpressionEvent, ImpressionParameters(info));
}

// The list is taken by value, so the properties are added to this call's own list and one that a
// caller passes by copy stays as it was.
void FirebaseHelper::LogEvent(std::string_view eventName, EventParameters parameters) {
    AnalyticsSender::TryAppendUserPropertiesToFBParam(parameters);
    engine::Service<engine::ProductAnalytics>().LogEvent(eventName, parameters);
}

void FirebaseHelper::LogEvent(EFirebaseEvent eventName, EventParameters parameters) {
    // EnumName yields text, so this reaches the overload above rather than itself.
    LogEvent(EnumName(eventName), std::move(parameters));
}

EventParameters FirebaseHelper::ImpressionParameters(const RevenuePaidInfo& info, std::string_view adType) {
    EventParameters parameters{{"ad_platform", AnalyticsSender::ADS_SDK_NAME},
                               {"ad_source", info.NetworkName},
                               {"ad_unit_name", info.AdUnitId},
                               {"ad_format", info.NetworkPlacement}};
    // Left out when empty, rather than sent as a blank; otherwise it sits between ad_format and
    // currency.
    if (!adType.empty()) parameters.push_back({"ad_type", std::string(adType)});
    // The same figure goes out under two names: 0.02 is sent as both value and revenue. The
    // currency is fixed, and no conversion takes place here.
    parameters.insert(parameters.end(), {{"currency", "USD"}, {"value", info.Revenue}, {"revenue", info.Revenue}});
    return parameters;
}

engine::EventParameter FirebaseHelper::Text(Key key, std::string_view value) {
    return {EnumName(key), std::string(value)};
}

engine::EventParameter FirebaseHelper::Integer(Key key, std::int64_t value) {
    return {EnumName(key), value};
}

}  // namespace Varnolt::Core::AnalyticsV2::Handlers
