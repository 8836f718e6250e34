#pragma once

#include "animation/loading/simple_loading_settings.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Varnolt::Util {

// A full-screen cover that fades, and a partial one with a moving icon. The first shuts the second out.
class SimpleLoadingView : public engine::Component {
public:
    struct ScreenInfo {
        engine::Ref<engine::GameObject> Self;
        engine::Ref<engine::CanvasGroup> CanvasGroup;
        engine::Ref<engine::Image> Dimd, Thumbnail;
        engine::Ref<engine::RectTransform> ThumbnailRtf;
    };
    ScreenInfo _fullOfScreen, _partsOfScreen;

    // Where the settings have no section, the template's own colours and pictures stay.
    void Init(SimpleLoadingSettings settings);

    // These change as a fade starts, not as it ends.
    bool IsVisibleFullOfScreen() const { return isVisibleFullOfScreen; }
    bool IsVisiblePartsOfScreen() const { return isVisiblePartsOfScreen; }

    // The callback is called exactly once: when its fade ends or is interrupted, or at once when there is nothing to
    // do. It may show or hide again.
    void ShowFullOfScreen(engine::Action doneCallback) { FadeFullOfScreen(true, std::move(doneCallback)); }
    void HideFullOfScreen(engine::Action doneCallback) { FadeFullOfScreen(false, std::move(doneCallback)); }
    void ShowPartsOfScreen();
    void HidePartsOfScreen();

private:
    void FadeFullOfScreen(bool isShow, engine::Action doneCallback);
    void CallPendingCallback();
    engine::Routine Co_ChangeFullScreenAlpha(bool isShow, float duration);
    engine::Routine Co_PartsOfScreenIconDirecting_Rotation();
    static engine::Routine Co_PartsOfScreenIconDirecting_HeartBeat();

    SimpleLoadingSettings _settings;
    engine::Action _doneCallback_fullOfScreen;
    engine::Fresh<engine::RoutineHandle> _coFullOfScreen, _coPartsOfScreen;
    float _rotZ_partsOfScreenIcon = 0;
    bool isVisibleFullOfScreen = false, isVisiblePartsOfScreen = false;
    unsigned fadesRequested = 0;
};

}  // namespace Varnolt::Util
