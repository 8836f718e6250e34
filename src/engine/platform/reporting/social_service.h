#pragma once

#include "engine/base/event.h"

namespace engine {

// Facebook's app-event reporting.
class SocialService {
public:
    virtual ~SocialService() = default;

    // `done` runs on the main thread, in a later frame, once IsInitialized is true.
    virtual void Initialize(Action done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ReportActivation() = 0;
    virtual void SetAdvertiserTracking(bool enabled) = 0;
};

}  // namespace engine
