/*
 * Declares a toast popup that keeps the handles of its timer and its animation, so that a new
 * message can cancel both.
 */
#pragma once

#include <vector>

#include "app/popups/popup_base_canvas.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/text.h"

// A short message that hides itself. A new message restarts the clock.
class ToastPopupCanvas : public PopupBaseCanvas {
public:
    engine::Ref<engine::Transform> bgTr;
    engine::Ref<engine::Text> toast_text;
    std::vector<engine::Ref<engine::ContentSizeFitter>> fitters;

    using PopupBaseCanvas::ShowUpPanel;
    void ShowUpPanel(const std::string& _str) override;

private:
    engine::Routine HideAfter(double seconds);
    // Takes the message by value: the coroutine runs across frames and may outlive the caller's
    // string.
    engine::Routine ShowAndFit(std::string message);
    void SetHorizontalFit(engine::ContentSizeFitter::Fit fit);

    static constexpr float kWidestShare = 0.9F;
    engine::Fresh<engine::RoutineHandle> durCor, updateCor;
};
