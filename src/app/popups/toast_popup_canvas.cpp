/*
 * Pops up a panel with a message, fits the panel to the text and shrinks it away after two
 * seconds. One coroutine grows and measures bgTr while the other waits to shrink it, so each new
 * message stops both before starting them again.
 */
#include "app/popups/toast_popup_canvas.h"

#include "engine/tween/tween.h"

using Fit = engine::ContentSizeFitter::Fit;

void ToastPopupCanvas::ShowUpPanel(const std::string& _str) {
    ActiveCanvas(true);
    StopCoroutine(durCor);
    // A shrink left over from the previous message could otherwise complete and deactivate the
    // canvas under the new one.
    engine::Tween::KillAll(*bgTr);
    durCor = StartCoroutine(HideAfter(2));
    StopCoroutine(updateCor);
    updateCor = StartCoroutine(ShowAndFit(_str));
}

engine::Routine ToastPopupCanvas::HideAfter(double seconds) {
    co_yield engine::Seconds{seconds};
    engine::Tween::Scale(*bgTr, engine::Vector3(0), 0.1F)
        .SetEase(engine::Ease::OutQuart)
        .OnComplete(engine::WhileAlive(this, [this] { ActiveCanvas(false); }));
}

engine::Routine ToastPopupCanvas::ShowAndFit(std::string message) {
    toast_text->SetText(message);
    bgTr->SetLocalScale(engine::Vector3(0));
    engine::Tween::Scale(*bgTr, engine::Vector3(1), 0.2F).SetEase(engine::Ease::OutQuart);
    // Releasing the fit and setting it again, a frame apart, makes the layout measure the new text
    // before the width is read below.
    for (const Fit fit : {Fit::Unconstrained, Fit::PreferredSize}) {
        co_yield engine::NextFrame{};
        SetHorizontalFit(fit);
        co_yield engine::NextFrame{};
        engine::ForceLayout();
    }
    // A message too long for one line wraps instead of leaving the screen.
    const float widest = rectTr->Size().x * kWidestShare;
    // With a 1000 wide canvas the limit is 900, so a 1200 wide panel is cut to 900 at its current
    // height. The fit goes off first, or the fitter would widen the panel again.
    if (bgTr->Size().x > widest) {
        SetHorizontalFit(Fit::Unconstrained);
        bgTr->SetSize({widest, bgTr->Size().y});
    }
}

void ToastPopupCanvas::SetHorizontalFit(Fit fit) {
    for (const auto& fitter : fitters) fitter->horizontalFit = fit;
}
