#pragma once

#include "engine/base/time.h"
#include "engine/ui/controls/button.h"

namespace Varnolt::UI {

// Fires as it is touched, not as it is let go, and at most twice in a second of real time.
class FastButton : public engine::Button {
public:
    void OnPointerDown(const engine::PointerEvent& event) override {
        Button::OnPointerDown(event);
        const auto now = static_cast<float>(engine::Time::RealtimeSinceStartup());
        if (!IsInteractable() || now - sec < kRestSeconds) return;
        sec = now;
        onClick.Raise();
    }
    void OnPointerClick(const engine::PointerEvent& /*event*/) override {}

private:
    static constexpr float kRestSeconds = 0.5F;
    float sec = 0;
};

}  // namespace Varnolt::UI
