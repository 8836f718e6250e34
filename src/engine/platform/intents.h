#pragma once

#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "engine/platform/services.h"

namespace engine {

struct Intent {
    std::string action;
    std::string data;  // a URI
    std::vector<std::string> categories = {};
    int flags = 0;

    bool operator==(const Intent&) const = default;
};

// Asks other apps of the phone to act. The app's package name is Application::Identifier().
class Intents {
public:
    virtual ~Intents() = default;

    // Either may throw when the phone cannot be reached.
    virtual void StartActivity(const Intent& intent) = 0;
    virtual void SendBroadcast(const Intent& intent) = 0;

    // In the browser, or the app that handles it.
    virtual void OpenUrl(const std::string& url) = 0;

    // The app's own page of the phone's settings, where a refused permission can be granted.
    void OpenAppSettings() {
        constexpr int kInNewTask = 268435456;
        StartActivity({"android.settings.APPLICATION_DETAILS_SETTINGS",
                       "package:" + Application::Identifier(),
                       {"android.intent.category.DEFAULT"},
                       kInNewTask});
    }
};

}  // namespace engine
