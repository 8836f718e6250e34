#pragma once

#include <functional>
#include <string>

#include "engine/base/describe.h"
#include "engine/platform/services.h"

namespace engine {

enum class ShareResult { Unknown, Shared, NotShared };
ENGINE_ENUM(ShareResult, Unknown, Shared, NotShared)

struct ShareRequest {
    std::string file, subject, text;
    // Called when the sheet closes, with the app that the player chose, if any.
    std::function<void(ShareResult result, const std::string& app)> callback;
};

// The phone's share sheet.
class Sharing {
public:
    virtual ~Sharing() = default;

    // Returns while the sheet is still open.
    virtual void Share(ShareRequest request) = 0;
};

}  // namespace engine
