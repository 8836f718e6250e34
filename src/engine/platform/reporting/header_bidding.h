#pragma once

#include <string_view>

namespace engine {

// Lets advertisers bid for an impression before the ad mediation is asked.
class HeaderBidding {
public:
    virtual ~HeaderBidding() = default;
    virtual void SetApplicationInfo(std::string_view storePageUrl) = 0;
};

}  // namespace engine
