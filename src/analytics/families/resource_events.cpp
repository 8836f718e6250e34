/*
 * Reports a currency transfer to GameAnalytics as a resource event and to Firebase as an earn or
 * spend event; the dummy handler logs it. The amount is handed on with the sign it came with, and
 * the direction is told by the flow or the event name.
 */
#include "analytics/families/resource_events.h"

#include "analytics/debug_logger.h"
#include "analytics/firebase_helper.h"
#include "engine/base/format.h"
#include "engine/platform/services.h"

namespace Varnolt::Core::AnalyticsV2::Handlers {

void ResourceEventHandler_GameAnalytics::Handle(const Transfer& transfer) {
    // A float holds whole numbers exactly up to 16777216; above that an amount may be rounded, as
    // 16777217 to 16777216. The Firebase path keeps the integer.
    engine::Service<engine::GameAnalytics>().SendResourceEvent(
        transfer.flow, transfer.currency, static_cast<float>(transfer.amount), transfer.placement, transfer.itemId);
}

void ResourceEventHandler_Firebase::Handle(const Transfer& transfer) {
    using Key = EFirebaseParamKey;
    // Anything other than Source counts as spending.
    const auto eventName =
        transfer.flow == Flow::Source ? EFirebaseEvent::earn_virtual_currency : EFirebaseEvent::spend_virtual_currency;
    FirebaseHelper::LogEvent(eventName, {FirebaseHelper::Text(Key::virtual_currency_name, transfer.currency),
                                         FirebaseHelper::Integer(Key::value, transfer.amount),
                                         FirebaseHelper::Text(Key::placement, transfer.placement),
                                         FirebaseHelper::Text(Key::item_name, transfer.itemId)});
}

void ResourceEventHandler_Dummy::Handle(const Transfer& transfer) {
    // The flow's name stands where other handlers put a method name.
    DebugLogger::LogPlain(*this, engine::EnumName(transfer.flow),
                          engine::Format("currency: {},  amount: {},  placement: {},  itemId: {}", transfer.currency,
                                         transfer.amount, transfer.placement, transfer.itemId));
}

}  // namespace Varnolt::Core::AnalyticsV2::Handlers
