#pragma once

#include <functional>
#include <utility>

#include "engine/platform/device.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

// Explains tracking on the platforms that ask the player's permission for it.
namespace Olvane::Platform::Permission {

using AuthCallback = std::function<void(engine::TrackingStatus)>;

class IDFAMainPanel : public engine::Component {
public:
    engine::Ref<engine::Text> titleText, contentsText;

    void InitPanel() {}
    void ActivePanel(bool _b) { Object().SetActive(_b); }
    void OpenIDFA(AuthCallback _authCallback) {
        authCallback = std::move(_authCallback);
        ActivePanel(true);
    }
    // This platform has no prompt to follow the panel, so the callback is never called.
    void OnClickedOK() { ActivePanel(false); }

private:
    AuthCallback authCallback;
};

class IDFAManager : public engine::Component {
public:
    engine::Ref<IDFAMainPanel> mainPanel;

    void OpenIDFA(AuthCallback _authCallback) { mainPanel->OpenIDFA(std::move(_authCallback)); }
    static void ShowIDFA(const AuthCallback& /*callback*/) {}
    static engine::TrackingStatus GetNowIDFAStatus() { return engine::Service<engine::Device>().tracking; }
};

}  // namespace Olvane::Platform::Permission
