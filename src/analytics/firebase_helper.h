#pragma once

#include <string_view>

#include "analytics/ad_events/ad_vocabulary.h"
#include "analytics/firebase_vocabulary.h"
#include "engine/platform/reporting/product_analytics.h"

namespace Varnolt::Core::AnalyticsV2::Handlers {

// Builds and logs Firebase events. Each ends with the user properties.
class FirebaseHelper {
public:
    static void SendEvent(EFirebaseEvent eventName, EFirebaseAction action, std::string_view placement, bool isFirst);
    static void SendFailEvent(EFirebaseEvent eventName, EFirebaseAction action, std::string_view placement,
                              const ErrorInfo& errorInfo);
    static void RevenuePaid(const RevenuePaidInfo& info);

    static void LogEvent(std::string_view eventName, engine::EventParameters parameters);
    static void LogEvent(EFirebaseEvent eventName, engine::EventParameters parameters);

    // What describes one impression; with an ad type, that too.
    static engine::EventParameters ImpressionParameters(const RevenuePaidInfo& info, std::string_view adType = {});

    static engine::EventParameter Text(EFirebaseParamKey key, std::string_view value);
    static engine::EventParameter Integer(EFirebaseParamKey key, std::int64_t value);
};

}  // namespace Varnolt::Core::AnalyticsV2::Handlers
