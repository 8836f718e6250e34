#pragma once

#include "engine/scene/component.h"

// Starts the music and asks for consent. The consent view lies over the studio button for as long as it is open.
class TitleManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> studioOpenBtn;

    static engine::Ref<TitleManager> Instance();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine AskForConsent();

    bool consentEnded = false;
};
