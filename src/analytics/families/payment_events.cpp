/*
 * Forwards one payment to its back ends in differing forms. GameAnalytics gets every payment with
 * the amount in hundredths, Adjust gets a revenue figure in whole units for some of them, and the
 * dummy handler writes the fields to the log.
 */
#include "analytics/families/payment_events.h"

#include "analytics/debug_logger.h"
#include "engine/base/format.h"
#include "engine/platform/reporting/attribution.h"
#include "engine/platform/reporting/game_analytics.h"
#include "engine/platform/services.h"

namespace Varnolt::Core::AnalyticsV2::Handlers {

std::string IPaymentEventHandler::Payment::Describe() const {
    return engine::Format("productName: {},  currency: {},  amount: {},  itemType: {},  itemId: {},  cartType: {}",
                          productName, currency, amount, itemType, itemId, cartType);
}

void PaymentEventHandler_GameAnalytics::Handle(const Payment& payment) {
    DebugLogger::Log(*this, "Send", payment.Describe());
    engine::Service<engine::GameAnalytics>().SendBusinessEvent(payment.currency, payment.amount, payment.itemType,
                                                               payment.itemId, payment.cartType);
}

void PaymentEventHandler_Adjust::Handle(const Payment& payment) {
    // Passes amounts ending in 99: 499 % 100 is 99, while 500 gives 0 and is skipped. A negative
    // amount leaves a remainder of 0 or below, so it never passes.
    const bool isStorePrice = payment.amount % 100 == 99;
    if (!isStorePrice) return;
    // Placed after the filter, so a skipped payment leaves no trace line from this handler.
    DebugLogger::Log(*this, "Send", payment.Describe());
    // Hundredths to units: 499 becomes about 4.99.
    const float revenue = static_cast<float>(payment.amount) * 0.01F;
    engine::Service<engine::Attribution>().SendRevenueEvent(payment.productName, revenue, payment.currency);
}

void PaymentEventHandler_Dummy::Handle(const Payment& payment) {
    DebugLogger::LogPlain(*this, "Send", payment.Describe());
}

}  // namespace Varnolt::Core::AnalyticsV2::Handlers
