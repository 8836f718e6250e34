/*
 * Splits the screen height outside the safe area into a top and a bottom share.
 */
#include "app/widgets/safe_zone.h"

#include "engine/platform/application.h"

using engine::Screen;

int InSafeZonePanel::GetTopOffsetY() {
    // With a screen 2400 high and a safe area 2240 high from y 60, the bottom is 60 and the top
    // 100.
    return Screen::Height() - engine::Truncate(Screen::SafeArea().height) - GetBottomOffsetY();
}

int InSafeZonePanel::GetBottomOffsetY() {
    const engine::Rect safe = Screen::SafeArea();
    return safe.height == Screen::Size().y ? 0 : engine::Truncate(safe.y);
}

void InSafeZonePanel::SetHeight(float _h) {
    engine::RectTransform& recTr = GetTransform();
    recTr.SetAnchoredPosition({0, 0});
    recTr.SetSizeDelta({recTr.SizeDelta().x, _h});
}
