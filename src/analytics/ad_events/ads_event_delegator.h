/*
 * Gives the ad layer one object per kind of ad and passes each call on to the handlers registered
 * for it. A call names the matching IAdsEventHandler operation by member pointer and hands it to
 * FanOut together with the arguments. Failures can be given as a ready ErrorInfo or as loose
 * values, and the loose form is packed and sent through the ready one. The subclasses differ only
 * in the handlers they add.
 */
#pragma once

#include "analytics/ad_events/ads_event_handler.h"

namespace Varnolt::Core::AnalyticsV2::Delegator {

// What the ad layer reports to, for one kind of ad.
class AdsEventDelegator : public EventDelegator<Handlers::IAdsEventHandler> {
public:
    virtual void Prompt(std::string_view placement) { FanOut(&Handler::Prompt, placement); }
    virtual void Load(std::string_view placement) { FanOut(&Handler::Load, placement); }
    virtual void Loaded(std::string_view placement) { FanOut(&Handler::Loaded, placement); }
    virtual void Start(std::string_view placement) { FanOut(&Handler::Start, placement); }
    virtual void Show(std::string_view placement) { FanOut(&Handler::Show, placement); }
    virtual void Complete(std::string_view placement) { FanOut(&Handler::Complete, placement); }
    // Clicks and revenue are keyed by ad unit id, the other steps by placement; both are plain
    // string views, so the compiler won't notice a mix-up.
    virtual void Click(std::string_view adUnitId) { FanOut(&Handler::Click, adUnitId); }
    virtual void RevenuePaid(std::string_view adUnitId, const RevenuePaidInfo& info) {
        FanOut(&Handler::RevenuePaid, adUnitId, info);
    }

    // The ErrorInfo form is the one that reaches the handlers. A subclass that overrides just one
    // FailedToLoad overload hides the other from calls made through the subclass type, unless it
    // adds a using-declaration.
    virtual void FailedToLoad(std::string_view placement, const ErrorInfo& errorInfo) {
        FanOut(&Handler::FailedToLoad, placement, errorInfo);
    }
    virtual void FailedToStart(std::string_view placement, const ErrorInfo& errorInfo) {
        FanOut(&Handler::FailedToStart, placement, errorInfo);
    }
    virtual void FailedToShow(std::string_view placement, const ErrorInfo& errorInfo) {
        FanOut(&Handler::FailedToShow, placement, errorInfo);
    }
    virtual void FailedToComplete(std::string_view placement, const ErrorInfo& errorInfo) {
        FanOut(&Handler::FailedToComplete, placement, errorInfo);
    }

    // The braces build a temporary ErrorInfo, which selects the two-argument overload. The
    // temporary lives until that call returns, which matters because AdReport keeps only a pointer
    // to it.
    virtual void FailedToLoad(std::string_view placement, EErrorFromType fromType, int errorCode,
                              std::string errorStr) {
        FailedToLoad(placement, {fromType, errorCode, std::move(errorStr)});
    }
    // Takes no text, unlike its siblings, so handlers see an empty ErrorStr.
    virtual void FailedToStart(std::string_view placement, EErrorFromType fromType, int errorCode) {
        FailedToStart(placement, {fromType, errorCode, ""});
    }
    virtual void FailedToShow(std::string_view placement, EErrorFromType fromType, int errorCode,
                              std::string errorStr) {
        FailedToShow(placement, {fromType, errorCode, std::move(errorStr)});
    }
    virtual void FailedToComplete(std::string_view placement, EErrorFromType fromType, int errorCode,
                                  std::string errorStr) {
        FailedToComplete(placement, {fromType, errorCode, std::move(errorStr)});
    }

protected:
    AdsEventDelegator() = default;

private:
    using Handler = Handlers::IAdsEventHandler;
};

class InterstitialEventDelegator : public AdsEventDelegator {
protected:
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
    void TryAddAdjust() override;
};

class RewardedEventDelegator : public AdsEventDelegator {
protected:
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
    void TryAddAdjust() override;
};

class BannerEventDelegator : public AdsEventDelegator {
protected:
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
    void TryAddAdjust() override;
};

// Leaves out TryAddAdjust, so native ads keep the base class's behaviour for it.
class NativeAdEventDelegator : public AdsEventDelegator {
protected:
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
};

}  // namespace Varnolt::Core::AnalyticsV2::Delegator
