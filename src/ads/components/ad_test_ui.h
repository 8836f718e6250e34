#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace Varnolt::Ads {

// For development builds: a panel to try each ad operation by hand.
class AdTestUI : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "AdTestUI";

    engine::Ref<engine::Text> _log;

    // Does nothing while one is open.
    static void Create();

    void AppendLog(std::string_view text);

    void OnShowBanner();
    void OnHideBanner();
    void OnShowInterstitial();
    void OnShowRewardVideo();
    void OnClearLog() { _log->SetText(""); }
    void OnClose();

protected:
    void Start() override { engine::DontDestroyOnLoad(Object()); }

private:
    // Logs the operation, and that ads are disabled when they are; says whether they are enabled.
    bool Announce(std::string_view operation);
};

}  // namespace Varnolt::Ads
