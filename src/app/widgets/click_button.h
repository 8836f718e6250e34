#pragma once

#include "engine/scene/component.h"

// From its start on, a click on the button of its own object plays "click" and then calls OnClicked.
class ClickButton : public engine::Component {
protected:
    // An override must call this.
    void Start() override;
    virtual void OnClicked() = 0;
};
