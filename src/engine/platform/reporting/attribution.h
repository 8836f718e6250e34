#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/describe.h"

namespace engine {

// Adjust: ties installs, events and revenue to the campaign that brought the player.
class Attribution {
public:
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Info, Error };
    ENGINE_NESTED_ENUM(Environment, Sandbox, Production)
    ENGINE_NESTED_ENUM(LogLevel, Info, Error)

    struct Config {
        std::string appToken;
        Environment environment = Environment::Production;
        LogLevel logLevel = LogLevel::Error;
        bool sendInBackground = false, eventBuffering = false, openDeferredDeepLinks = false;
        // The secret's id, then its four values.
        std::optional<std::array<std::int64_t, 5>> appSecret;
    };

    struct AdRevenue {
        std::string source;
        double revenue = 0;
        std::string currency, network, unit, placement;
    };

    virtual ~Attribution() = default;

    virtual void Start(const Config& config) = 0;
    virtual void SendEvent(std::string_view token) = 0;
    virtual void SendRevenueEvent(std::string_view token, double revenue, std::string_view currency) = 0;
    virtual void SendAdRevenue(const AdRevenue& report) = 0;
};

// The second attribution service, which reports by itself unless it is told not to.
class SecondAttribution {
public:
    virtual ~SecondAttribution() = default;
    virtual void SetTracking(bool allowed) = 0;
};

}  // namespace engine
