#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/describe.h"

namespace engine {

struct EventParameter {
    std::string key;
    std::variant<std::string, std::int64_t, double> value;
};
// In the order sent; a key may repeat.
using EventParameters = std::vector<EventParameter>;

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };
ENGINE_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableOther)

// Firebase Analytics: named events with parameters.
class ProductAnalytics {
public:
    // The event under which the service expects an impression's revenue.
    static constexpr std::string_view kAdImpressionEvent = "ad_impression";

    virtual ~ProductAnalytics() = default;

    // Checks what the service needs of the phone and mends what it can. The answer may come on any thread, or never.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) = 0;
    virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
};

}  // namespace engine
