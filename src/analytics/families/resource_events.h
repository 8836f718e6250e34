/*
 * Brings both directions of a currency movement into one path. Source and Sink on the delegator
 * fan out to the same-named methods of each handler, which differ just in the Flow they put into a
 * Transfer before calling the virtual Handle. GameAnalytics and Firebase are registered.
 */
#pragma once

#include <string_view>

#include "analytics/event_delegator.h"
#include "engine/platform/reporting/game_analytics.h"

namespace Varnolt::Core::AnalyticsV2 {
namespace Handlers {

// A virtual currency earned or spent.
class IResourceEventHandler : public IEventHandler {
public:
    // The amount is neither checked nor negated, so Source and Sink with 50 both yield 50 and
    // differ in flow alone.
    void Source(std::string_view currency, int amount, std::string_view placement, std::string_view itemId) {
        Handle({Flow::Source, currency, amount, placement, itemId});
    }
    void Sink(std::string_view currency, int amount, std::string_view placement, std::string_view itemId) {
        Handle({Flow::Sink, currency, amount, placement, itemId});
    }

protected:
    using Flow = engine::GameAnalytics::Flow;
    struct Transfer {
        // The member order is the order of the braces in Source and Sink; placement and itemId are
        // both views, so swapping them would go unnoticed by the compiler.
        Flow flow;
        std::string_view currency;
        int amount;
        std::string_view placement, itemId;
    };

    // The views inside the transfer are borrowed from the caller for the length of the call.
    virtual void Handle(const Transfer& transfer) = 0;
};

class ResourceEventHandler_GameAnalytics : public IResourceEventHandler {
protected:
    void Handle(const Transfer& transfer) override;
};

class ResourceEventHandler_Firebase : public IResourceEventHandler {
protected:
    void Handle(const Transfer& transfer) override;
};

class ResourceEventHandler_Dummy : public IResourceEventHandler {
protected:
    void Handle(const Transfer& transfer) override;
};

}  // namespace Handlers

namespace Delegator {

class ResourceEventDelegator : public EventDelegator<Handlers::IResourceEventHandler> {
public:
    void Source(std::string_view currency, int amount, std::string_view placement, std::string_view itemId) {
        FanOut(&Handlers::IResourceEventHandler::Source, currency, amount, placement, itemId);
    }
    void Sink(std::string_view currency, int amount, std::string_view placement, std::string_view itemId) {
        FanOut(&Handlers::IResourceEventHandler::Sink, currency, amount, placement, itemId);
    }

protected:
    void TryAddGameAnalyticsHandler() override { Add<Handlers::ResourceEventHandler_GameAnalytics>(); }
    void TryAddFirebaseHandler() override { Add<Handlers::ResourceEventHandler_Firebase>(); }
};

}  // namespace Delegator
}  // namespace Varnolt::Core::AnalyticsV2
