/*
 * Turns a report into the text of a log line. The trace form carries the full error or revenue
 * details and falls back to the plain form when there are neither.
 */
#include "analytics/ad_events/ads_event_handler.h"

#include "engine/base/format.h"

namespace Varnolt::Core::AnalyticsV2::Handlers {

using engine::EnumName;
using engine::Format;

std::string AdReport::TraceText() const {
    if (error) {
        return Format("placement: {},  {}:{}:{}", subject, error->ErrorCode, EnumName(error->ErrorFromType),
                      error->ErrorStr);
    }
    if (revenue) {
        return Format("adUnitId: {},  revenue: {},  networkName: {},  adUnitId: {},  placement: {}", subject,
                      revenue->Revenue, revenue->NetworkName, revenue->AdUnitId, revenue->Placement);
    }
    return PlainText();
}

// Leaves out the error text that TraceText includes. A load of "top" gives "placement: top".
std::string AdReport::PlainText() const {
    if (error) {
        return Format("placement: {},  errorFrom: {},  errorCode: {}", subject, EnumName(error->ErrorFromType),
                      error->ErrorCode);
    }
    // A click's subject is an ad unit id, hence the other label.
    return Format("{}: {}", step == AdStep::Click ? "adUnitId" : "placement", subject);
}

}  // namespace Varnolt::Core::AnalyticsV2::Handlers
