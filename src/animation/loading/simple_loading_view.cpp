/*
 * Applies the settings to the two covers and runs their coroutines. A full-screen request passes
 * through FadeFullOfScreen, which settles the previous fade and its callback before it starts
 * Co_ChangeFullScreenAlpha. The partial cover is switched on and off at once, and only its icon is
 * animated. The two visibility flags are never both true, since showing the full cover hides the
 * partial one first and the partial one refuses to appear over it.
 */
#include "animation/loading/simple_loading_view.h"

#include "engine/assets/resources.h"
#include "engine/base/time.h"

namespace Varnolt::Util {
namespace {

using engine::Routine;
using engine::Time;

engine::SpritePtr SpriteOrNone(const std::string& path) {
    return path.empty() ? nullptr : engine::Resources::LoadSprite(path);
}

}  // namespace

void SimpleLoadingView::Init(SimpleLoadingSettings settings) {
    _settings = std::move(settings);

    const auto& full = _settings.FullOfScreenInfo();
    const engine::SpritePtr thumbnail = full ? SpriteOrNone(full->Thumbnail) : nullptr;
    // A fade starts from the current alpha, so the first show begins fully transparent.
    _fullOfScreen.CanvasGroup->alpha = 0;
    _fullOfScreen.Self->SetActive(true);
    _fullOfScreen.Thumbnail->Object().SetActive(thumbnail != nullptr);
    if (thumbnail) _fullOfScreen.Thumbnail->SetSprite(thumbnail);
    _fullOfScreen.Self->SetActive(false);
    if (full) _fullOfScreen.Dimd->SetColor(full->DimdColor);

    _partsOfScreen.Self->SetActive(true);
    if (const auto& parts = _settings.PartsOfScreenInfo()) {
        _partsOfScreen.Dimd->SetColor(parts->DimdColor);
        if (const auto icon = SpriteOrNone(parts->LoadingIcon)) _partsOfScreen.Thumbnail->SetSprite(icon);
    }
    _partsOfScreen.Self->SetActive(false);
}

void SimpleLoadingView::FadeFullOfScreen(bool isShow, engine::Action doneCallback) {
    // This has to precede the change of the flag below, because HidePartsOfScreen does nothing
    // while isVisibleFullOfScreen is true.
    if (isShow) HidePartsOfScreen();
    // Stores the new state and compares the old one. A second show during a show fade therefore
    // gets its callback at once, before the cover is opaque, and the running fade keeps its own.
    if (std::exchange(isVisibleFullOfScreen, isShow) == isShow) return doneCallback ? doneCallback() : void();

    // The number tells whether the pending callback made a request of its own. If this is request
    // 5 and that callback hides the cover, the counter stands at 6 afterwards, and this request
    // gives way.
    const unsigned request = ++fadesRequested;
    StopCoroutine(_coFullOfScreen);
    CallPendingCallback();
    // That callback asked for a later fade, which interrupts this one before it has begun.
    if (request != fadesRequested) return doneCallback ? doneCallback() : void();

    _doneCallback_fullOfScreen = std::move(doneCallback);
    const auto times = _settings.FullOfScreenInfo().value_or(SimpleLoadingSettings::FullOfScreen());
    const auto fade =
        StartCoroutine(Co_ChangeFullScreenAlpha(isShow, isShow ? times.Duration_show : times.Duration_hide));
    // A fade of no length is over already, and its callback may have started the next.
    if (fade.IsRunning()) _coFullOfScreen = fade;
}

void SimpleLoadingView::CallPendingCallback() {
    // The field is emptied before the call, so a callback that starts another fade finds nothing
    // pending and can leave its own callback here.
    if (const auto callback = std::exchange(_doneCallback_fullOfScreen, nullptr)) callback();
}

Routine SimpleLoadingView::Co_ChangeFullScreenAlpha(bool isShow, float duration) {
    if (isShow) _fullOfScreen.Self->SetActive(true);
    // Starting from the present alpha avoids a jump: a show interrupted at 0.4 fades out from 0.4,
    // though still over the full hide duration.
    const float begin = _fullOfScreen.CanvasGroup->alpha, end = isShow ? 1 : 0;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
        _fullOfScreen.CanvasGroup->alpha = engine::Lerp(begin, end, elapsed / duration);
        co_yield engine::NextFrame{};
    }
    // The loop stops short of the end value, so it is written here. With a duration of 0 the loop
    // body, and its division, is skipped altogether.
    _fullOfScreen.CanvasGroup->alpha = end;
    // The handle is cleared and the cover switched off before the callback, which may start the
    // next fade. Done afterwards, these steps would erase the new handle or hide a cover just
    // shown.
    _coFullOfScreen = {};
    if (!isShow) _fullOfScreen.Self->SetActive(false);
    CallPendingCallback();
}

void SimpleLoadingView::ShowPartsOfScreen() {
    // A request made under the full cover is dropped, not kept for later.
    if (isVisibleFullOfScreen || isVisiblePartsOfScreen) return;
    isVisiblePartsOfScreen = true;
    _partsOfScreen.Self->SetActive(true);
    _rotZ_partsOfScreenIcon = 0;
    if (const auto& icon = _partsOfScreen.ThumbnailRtf) {
        icon->SetLocalScale(engine::Vector3(1));
        icon->SetLocalRotation({});
    }

    // Without the section the icon is shown but stays still.
    if (!_settings.PartsOfScreenInfo()) return;
    using Style = SimpleLoadingSettings::EPartsOfScreenIconDirectingStyle;
    switch (_settings.PartsOfScreenInfo()->DirectingStyle) {
        case Style::Rotation: _coPartsOfScreen = StartCoroutine(Co_PartsOfScreenIconDirecting_Rotation()); break;
        case Style::HeartBeat: _coPartsOfScreen = StartCoroutine(Co_PartsOfScreenIconDirecting_HeartBeat()); break;
    }
}

void SimpleLoadingView::HidePartsOfScreen() {
    if (isVisibleFullOfScreen || !isVisiblePartsOfScreen) return;
    isVisiblePartsOfScreen = false;
    StopCoroutine(std::exchange(_coPartsOfScreen, {}));
    _partsOfScreen.Self->SetActive(false);
}

Routine SimpleLoadingView::Co_PartsOfScreenIconDirecting_Rotation() {
    // The section is present here, since ShowPartsOfScreen returns before starting this routine
    // without one.
    const float speed = _settings.PartsOfScreenInfo()->DirectingSpeed;
    while (_partsOfScreen.ThumbnailRtf) {
        // The remainder keeps the angle between -360 and 360 however long the icon turns. At speed
        // 1, a frame of 0.25 seconds takes -350 to -440, which becomes -80.
        _rotZ_partsOfScreenIcon = std::fmod(_rotZ_partsOfScreenIcon + Time::DeltaTime() * speed * -360, 360.0F);
        _partsOfScreen.ThumbnailRtf->SetLocalEulerAngles({0, 0, _rotZ_partsOfScreenIcon});
        co_yield engine::NextFrame{};
    }
}

// This style leaves the icon still.
Routine SimpleLoadingView::Co_PartsOfScreenIconDirecting_HeartBeat() {
    co_yield engine::NextFrame{};
}

}  // namespace Varnolt::Util
