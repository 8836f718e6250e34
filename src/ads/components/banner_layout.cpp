/*
 * Shifts interface elements to make room for a banner, with sizes worked out from the screen width
 * or the pixel density.
 */
#include "ads/components/banner_layout.h"

#include "engine/platform/application.h"
#include "engine/platform/device.h"

namespace {
using engine::Vector2;
using engine::Vector3;

constexpr float kBannerPoints = 50;

float ScreenWidth() {
    return engine::Screen::Size().x;
}
}  // namespace

engine::Routine AdTopUI::MoveNextFrame() {
    co_yield engine::NextFrame{};
    SetAdTopUI();
}

void AdTopUI::SetAdTopUI() {
    // Clearing the flag keeps a second call from adding the offset again; SetDefault sets it anew.
    if (!std::exchange(isDefault, false)) return;
    const Vector3 position = GetTransform().Position();
    initPosition = Vector2(position);
    // At a width of 1280 the banner takes 200 pixels, so the offset is 100 - 200 = -100.
    GetTransform().SetPosition(position + Vector3(0, 100 - ScreenWidth() * kBannerPoints / 320, 0));
}

void AdTopUI::SetDefault() {
    isDefault = true;
    GetTransform().SetPosition(Vector3(initPosition, 0));
}

void BannerAdCanvas::ActveBanner() {
    Object().SetActive(true);
    bannerImage->GetTransform().SetSizeDelta({2 * ScreenWidth(), ScreenWidth() * kBannerPoints / 360});
}

void BannerHeightPanel::Start() {
    isAddEvent = true;
    initVec = Vector2(GetTransform().Position());
    bnHeightHandler.Add(this, &BannerHeightPanel::SetAdTopUI);
    SetAdTopUI();
}

void BannerHeightPanel::SetAdTopUI() {
    const float pixelsPerPoint = engine::Service<engine::Device>().dpi / 160;
    // Computed from the stored start, so repeated calls don't add up. At 320 dpi the shift is 100
    // pixels.
    GetTransform().SetPosition({initVec.x, initVec.y - pixelsPerPoint * kBannerPoints, 0});
}
