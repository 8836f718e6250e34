#pragma once

#include "engine/ui/controls/button.h"

// Swaps the thumbnail and the detail panel, and the two buttons that do so.
class DetailSwitch : public engine::Component {
public:
    engine::Ref<engine::Button> detailOffButton, detailOnButton;  // each is named for the state in which it shows
    engine::Ref<engine::GameObject> underMask, detailContent;

protected:
    void ShowDetails(bool shown);
};

class DetailButtonController : public DetailSwitch {
public:
    void detailOffBtn() { ShowDetails(true); }

protected:
    void Start() override { detailOffButton->onClick.Add(this, &DetailButtonController::detailOffBtn); }
};

class DetailButtonOpenBtn : public DetailSwitch {
public:
    void detailOnBtn() { ShowDetails(false); }

protected:
    void Start() override { detailOnButton->onClick.Add(this, &DetailButtonOpenBtn::detailOnBtn); }
};
