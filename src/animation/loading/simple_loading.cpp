/*
 * Forwards every request for the loading overlay to one view, kept with its settings in a static
 * Loading object. The show and hide functions go through Init, which fills in the settings and
 * then makes the view, each only while it is still absent. The two queries go through View
 * instead, so asking about visibility creates nothing. The settings must come first, because
 * InitView dereferences them when it hands them to the view.
 */
#include "animation/loading/simple_loading.h"

#include "animation/loading/simple_loading_view.h"
#include "core/objects/object_util.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/serializer.h"
#include "engine/base/statics.h"

namespace Varnolt::Util::SimpleLoading {
namespace {

using engine::Log;
using engine::Resources;

std::string SettingsPath() {
    return engine::Format("{}/{}", FOLDER_SETTINGS, FILE_SETTINGS);
}

struct Loading {
    // An app may ship without the record, so only one that cannot be read is an error.
    void InitSettings() {
        if (_settings) return;
        if (const auto text = Resources::LoadText(SettingsPath())) {
            _settings = engine::Deserialize<SimpleLoadingSettings>(*text);
            if (!_settings) Log::Error("[SimpleLoading.InitSettings] 셋팅 파일을 로드하지 못했습니다.");
        }
        // The default record has neither section, and it lets InitView dereference `_settings` in
        // each case. As it fills the optional, a failed load is not tried again.
        if (!_settings) _settings.emplace();
    }

    void InitView() {
        // A failure below leaves `_view` empty, so unlike the settings the view is tried again on
        // the next request.
        if (_view) return;
        const engine::Template* source = Resources::LoadTemplate(kViewPath);
        if (!source) return Log::Error("[SimpleLoading.InitView] 뷰 프리팹을 로드하지 못했습니다.");
        _view = ObjectUtil::Instantiate<SimpleLoadingView>(source, nullptr);
        if (!_view) return Log::Error("[SimpleLoading.InitView] 뷰 생성에 실패했습니다.");
        engine::DontDestroyOnLoad(_view->Object());
        _view->Init(*_settings);
    }

    std::optional<SimpleLoadingSettings> _settings;
    engine::Ref<SimpleLoadingView> _view;
};

SimpleLoadingView* View() {
    return engine::Static<Loading>()._view.Get();
}

SimpleLoadingView* Init() {
    engine::Static<Loading>().InitSettings();
    engine::Static<Loading>().InitView();
    return View();
}

// `doneCallback` is moved from only on the branch that returns, so the last line still holds it
// when there is no view.
void Fade(void (SimpleLoadingView::*request)(engine::Action), engine::Action doneCallback) {
    if (SimpleLoadingView* view = Init()) return (view->*request)(std::move(doneCallback));
    if (doneCallback) doneCallback();
}

}  // namespace

bool IsVisibleFullOfScreen() {
    return View() && View()->IsVisibleFullOfScreen();
}

bool IsVisiblePartsOfScreen() {
    return View() && View()->IsVisiblePartsOfScreen();
}

void ShowFullOfScreen(engine::Action doneCallback) {
    Fade(&SimpleLoadingView::ShowFullOfScreen, std::move(doneCallback));
}

void HideFullOfScreen(engine::Action doneCallback) {
    Fade(&SimpleLoadingView::HideFullOfScreen, std::move(doneCallback));
}

void ShowPartsOfScreen() {
    if (SimpleLoadingView* view = Init()) view->ShowPartsOfScreen();
}

void HidePartsOfScreen() {
    if (SimpleLoadingView* view = Init()) view->HidePartsOfScreen();
}

}  // namespace Varnolt::Util::SimpleLoading
