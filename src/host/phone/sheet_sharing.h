#pragma once

#include <functional>
#include <vector>

#include "engine/platform/sharing.h"

namespace host {

class Sheet;

// Shares through a sheet that the host draws over the game.
class SheetSharing : public engine::Sharing {
public:
    void Share(engine::ShareRequest request) override;

    // Every request so far, without its callback.
    std::vector<engine::ShareRequest> requests;
    // The text last copied, and how a host that has a window puts it on the clipboard.
    std::string copiedText;
    std::function<void(const std::string& text)> copyToSystem;

private:
    engine::Ref<Sheet> sheet;
};

}  // namespace host
