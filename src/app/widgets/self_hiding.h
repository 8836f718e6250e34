#pragma once

#include "engine/base/time.h"
#include "engine/platform/input.h"
#include "engine/scene/component.h"

// Hides its object once it has been shown for 4.5 seconds.
class AcitveSelfAuto : public engine::Component {
protected:
    void Update() override {
        timer += engine::Time::DeltaTime();
        if (timer <= waitingTime || !MayHide()) return;
        timer = 0;
        Object().SetActive(false);
    }

private:
    virtual bool MayHide() const { return true; }

    static constexpr float waitingTime = 4.5F;
    float timer = 0;
};

// The same, but it waits for a touch after that time.
class AcitveSelfCustom : public AcitveSelfAuto {
    bool MayHide() const override { return engine::Input::PointerDown(); }
};
