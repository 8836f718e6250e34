#pragma once

#include "engine/scene/component.h"

// A strip for the part of the screen that a notch or a rounded corner takes.
class InSafeZonePanel : public engine::Component {
public:
    enum class SafeZonePosition { TOP, BOTTOM };
    SafeZonePosition safeZonePosition = SafeZonePosition::TOP;

    // The pixels above and below the safe area.
    static int GetTopOffsetY();
    static int GetBottomOffsetY();

    void ActivePanel(bool _b) { Object().SetActive(_b); }
    // Also moves it to its anchor.
    void SetHeight(float _h);
};

// Markers without behaviour.
class SafeArea : public engine::Component {};
class SafeAreaUI : public engine::Component {};
