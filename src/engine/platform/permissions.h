#pragma once

#include <string_view>

#include "engine/platform/services.h"

namespace engine {

// The phone's runtime permissions.
class Permissions {
public:
    static constexpr std::string_view kReadStorage = "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr std::string_view kWriteStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

    virtual ~Permissions() = default;

    virtual bool IsGranted(std::string_view permission) const = 0;
    // The phone may ask the player, and holds the app's focus while it does.
    virtual void Request(std::string_view permission) = 0;
};

}  // namespace engine
