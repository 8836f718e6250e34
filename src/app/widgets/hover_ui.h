#pragma once

#include "engine/base/statics.h"
#include "engine/scene/component.h"
#include "engine/ui/events/handlers.h"

// Knows whether some HoverUI is being pressed.
class HoverUIMgr : public engine::Component {
public:
    bool hovered = false;

    // The last one to have woken.
    static engine::Ref<HoverUIMgr> Instance() { return engine::Static<engine::Ref<HoverUIMgr>>(); }

protected:
    void Awake() override { engine::Static<engine::Ref<HoverUIMgr>>() = this; }
};

class HoverUI : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    void OnPointerDown(const engine::PointerEvent& /*event*/) override {
        if (Enabled()) SetHovering(true);
    }
    void OnPointerUp(const engine::PointerEvent& event) override { OnPointerExit(event); }
    // Not a pointer handler: a press that slides off the object goes on.
    void OnPointerExit(const engine::PointerEvent& /*event*/) {
        if (Enabled()) SetHovering(false);
    }

protected:
    void OnDisable() override {
        if (isHovering) SetHovering(false);
    }

private:
    void SetHovering(bool value) {
        isHovering = value;
        if (const auto manager = HoverUIMgr::Instance()) manager->hovered = value;
    }

    bool isHovering = false;
};
