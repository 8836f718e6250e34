/*
 * Passes a purchase from the delegator to every registered handler. The public Send of a handler
 * gathers its six arguments into one Payment and hands that to the virtual Handle, which each back
 * end implements. GameAnalytics and Adjust are registered, in that order, since Init calls their
 * hooks in that order.
 */
#pragma once

#include <string>
#include <string_view>

#include "analytics/event_delegator.h"

namespace Varnolt::Core::AnalyticsV2 {
namespace Handlers {

// The amount is in hundredths of the currency's unit.
class IPaymentEventHandler : public IEventHandler {
public:
    void Send(std::string_view productName, std::string_view currency, int amount, std::string_view itemType,
              std::string_view itemId, std::string_view cartType) {
        // Filled by position, so the order here must match the member order of Payment; five of
        // the six are views, and a mix-up among those would compile.
        Handle({productName, currency, amount, itemType, itemId, cartType});
    }

protected:
    // Holds views, not copies, so it is valid only while the caller's strings live; a handler that
    // defers work needs its own strings.
    struct Payment {
        std::string_view productName, currency;
        int amount;
        std::string_view itemType, itemId, cartType;

        // One text shared by the log lines of all three handlers.
        std::string Describe() const;
    };

    virtual void Handle(const Payment& payment) = 0;
};

class PaymentEventHandler_GameAnalytics : public IPaymentEventHandler {
protected:
    void Handle(const Payment& payment) override;
};

class PaymentEventHandler_Adjust : public IPaymentEventHandler {
protected:
    void Handle(const Payment& payment) override;
};

class PaymentEventHandler_Dummy : public IPaymentEventHandler {
protected:
    void Handle(const Payment& payment) override;
};

}  // namespace Handlers

namespace Delegator {

class PaymentEventDelegator : public EventDelegator<Handlers::IPaymentEventHandler> {
public:
    void Send(std::string_view productName, std::string_view currency, int amount, std::string_view itemType,
              std::string_view itemId, std::string_view cartType) {
        FanOut(&Handlers::IPaymentEventHandler::Send, productName, currency, amount, itemType, itemId, cartType);
    }

protected:
    void TryAddGameAnalyticsHandler() override { Add<Handlers::PaymentEventHandler_GameAnalytics>(); }
    void TryAddAdjust() override { Add<Handlers::PaymentEventHandler_Adjust>(); }
};

}  // namespace Delegator
}  // namespace Varnolt::Core::AnalyticsV2
