#pragma once

#include <functional>

#include "engine/platform/intents.h"

namespace host {

// Intents mean nothing to a desktop and are only recorded. Links go to the system, when there is one to take them.
class RecordedIntents : public engine::Intents {
public:
    void StartActivity(const engine::Intent& intent) override { activities.push_back(intent); }
    void SendBroadcast(const engine::Intent& intent) override { broadcasts.push_back(intent); }
    void OpenUrl(const std::string& url) override;

    std::vector<engine::Intent> activities, broadcasts;
    std::vector<std::string> links;
    // Set by a host that has a window. It gets web, mail and file addresses only.
    std::function<void(const std::string& url)> openInSystem;
};

// The file: address of a path.
std::string FileUrl(const std::string& path);

}  // namespace host
