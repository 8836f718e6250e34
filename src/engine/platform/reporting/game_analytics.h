#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/describe.h"

namespace engine {

// GameAnalytics: events of a few fixed kinds, and named timers.
class GameAnalytics {
public:
    enum class AdAction { Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
    enum class AdType { Interstitial, RewardedVideo, Banner };
    enum class NoAdReason { Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache };
    enum class Progression { Start, Complete, Fail };
    enum class Flow { Source, Sink };
    ENGINE_NESTED_ENUM(AdAction, Clicked, Show, FailedShow, RewardReceived, Request, Loaded)
    ENGINE_NESTED_ENUM(AdType, Interstitial, RewardedVideo, Banner)
    ENGINE_NESTED_ENUM(NoAdReason, Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache)
    ENGINE_NESTED_ENUM(Progression, Start, Complete, Fail)
    ENGINE_NESTED_ENUM(Flow, Source, Sink)

    struct AdEvent {
        AdAction action;
        AdType type;
        std::string sdkName, placement;
        // At most one of the two.
        std::optional<std::int64_t> duration = {};
        std::optional<NoAdReason> noAdReason = {};
    };

    virtual ~GameAnalytics() = default;

    virtual void UseAppVersionAsBuild() = 0;
    virtual void Initialize() = 0;
    // From then on the service hears of each impression's revenue straight from the ad mediation.
    virtual void SubscribeToAdImpressions() = 0;
    virtual void SetCustomDimension01(std::string_view value) = 0;

    virtual void SendAdEvent(const AdEvent& event) = 0;
    virtual void SendDesignEvent(std::string_view id, std::optional<float> value) = 0;
    // One to three parts, the widest first.
    virtual void SendProgressionEvent(Progression status, const std::vector<std::string>& parts,
                                      std::optional<int> score) = 0;
    virtual void SendResourceEvent(Flow flow, std::string_view currency, float amount, std::string_view itemType,
                                   std::string_view itemId) = 0;
    // The amount is in hundredths.
    virtual void SendBusinessEvent(std::string_view currency, int amount, std::string_view itemType,
                                   std::string_view itemId, std::string_view cartType) = 0;

    // Starting a running timer starts it afresh. The others ignore a key that is not running.
    virtual void StartTimer(std::string_view key) = 0;
    virtual void PauseTimer(std::string_view key) = 0;
    virtual void ResumeTimer(std::string_view key) = 0;
    // The whole milliseconds that it ran, without its pauses.
    virtual std::int64_t StopTimer(std::string_view key) = 0;
};

}  // namespace engine
