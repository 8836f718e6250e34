/*
 * Runs the palette strip: CheckActive takes the shown category, hands it to the swatches and pops
 * the strip in or out. A tapped swatch colours the target character under the category it was last
 * given. CheckHairSelect compares the worn colour with the swatches on show and marks the match,
 * or the separate marker if none fits.
 */
#include "dressup/colors/color_button_container.h"

#include "app/sound/sound_manager.h"
#include "dressup/custom/custom_manager.h"
#include "dressup/doll/palettes.h"
#include "engine/tween/tween.h"

namespace Custom {
using namespace engine;

namespace {

constexpr float kPopSeconds = 0.2F;

// Uses the squared distance over all four channels: a rounding error well below 0.00001 passes,
// while one step of 1/255, about 0.004, does not.
bool IsSameColor(Color a, Color b) {
    const Color d = a - b;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 9.9999994e-11F;
}

}  // namespace

void ColorButton::Init(int paletteIndex) {
    index = paletteIndex;
    buttonImage->SetColor(CharacterColorData::GetChracterColor(index));
}

void ColorButton::DoActiveTween() {
    GetTransform().SetLocalScale({});
    Tween::Scale(GetTransform(), Vector3(kShownScale), kPopSeconds);
}

void ColorButton::DoDisableTween() {
    Tween::Scale(GetTransform(), {}, kPopSeconds);
}

void ColorButton::ApplyColor() {
    SoundManager::Instance()->PlaySFX("click");
    CustomManager::Instance()->TargetCharacter().SetColor(CharacterColorData::GetChracterColor(index), nowType);
}

bool ColorButtonContainer::IsActivePart(std::string_view part) {
    return std::ranges::find(COLOR_EDIT_PART_ARRAY, part) != COLOR_EDIT_PART_ARRAY.end();
}

void ColorButtonContainer::Start() {
    buttonScroll->onValueChanged.Add(this, &ColorButtonContainer::OnScrollValueChanged);
    // One swatch's share of the scroll range, with the pool counted as at least 1 to avoid
    // dividing by zero. A pool of 20 gives 0.05, so the left arrow shows from 0.05 on and the
    // right one below 0.95.
    arrowAppearPosition = 1.0F / static_cast<float>(std::max<std::size_t>(ColorButtonPool.size(), 1));
    Init();
}

void ColorButtonContainer::Init() {
    // Init may be called ahead of Start; whichever comes first does the work.
    if (std::exchange(isInit, true)) return;
    for (int i = 0; i < std::ssize(ColorButtonPool); ++i) {
        // Swatches beyond the palette are hidden, and colours beyond the pool get no swatch.
        ColorButtonPool[i]->Object().SetActive(i < CharacterColorData::Length());
        if (i < CharacterColorData::Length()) ColorButtonPool[i]->Init(i);
    }
    RestoreSelectButton();
}

void ColorButtonContainer::CheckActive(const std::string& characterPartType) {
    nowType = characterPartType;
    for (const auto& swatch : ColorButtonPool) swatch->SetNowType(nowType);
    // The category is passed on before this test, so NowType() also follows parts that cannot be
    // coloured.
    if (!IsActivePart(nowType)) return SetDisable();
    SetActive();
    CheckHairSelect(nowType);
}

void ColorButtonContainer::SetActive() {
    // isActive begins as true, so the strip counts as shown until the first SetDisable, and a call
    // before that ends here.
    if (std::exchange(isActive, true)) return;
    // Stops a pop-out still under way, which would go on shrinking swatches that are about to
    // grow.
    StopAllCoroutines();
    // The routine reaches the later swatches only after a delay, so all are hidden at once here.
    for (const auto& swatch : ColorButtonPool) swatch->GetTransform().SetLocalScale({});
    StartCoroutine(ActiveTweenRoutine());
    OnScrollValueChanged(buttonScroll->NormalizedPosition());
    Tween::Scale(paletteButtonObject->GetTransform(), Vector3(kPaletteButtonScale), 0.3F);
}

void ColorButtonContainer::SetDisable() {
    if (!std::exchange(isActive, false)) return;
    StopAllCoroutines();
    StartCoroutine(DisableTweenRoutine());
    leftArrow->SetActive(false);
    rightArrow->SetActive(false);
    // The button grows more slowly than it shrinks, and would otherwise be left standing.
    Tween::KillAll(paletteButtonObject->GetTransform());
    Tween::Scale(paletteButtonObject->GetTransform(), {}, kPopSeconds);
}

Routine ColorButtonContainer::PopInTurn(void (ColorButton::*pop)()) {
    for (const auto& swatch : ColorButtonPool) {
        (*swatch.*pop)();
        // The waits add up along the strip: with 20 swatches the last starts at least 0.19 seconds
        // after the first.
        co_yield Seconds{0.01};
    }
}

void ColorButtonContainer::OnScrollValueChanged(Vector2 normalizePosition) {
    if (!isActive) return;
    leftArrow->SetActive(normalizePosition.x >= arrowAppearPosition);
    rightArrow->SetActive(normalizePosition.x < 1 - arrowAppearPosition);
}

void ColorButtonContainer::CheckHairSelect(const std::string& characterPartType) {
    const Color* worn = CustomManager::Instance()->TargetCharacter().CharacterData().FindColor(characterPartType);
    // Without a colour for the category the marks stay as they were.
    if (!worn) return;
    bool anyMatches = false;
    for (const auto& swatch : ColorButtonPool) {
        // Init gives no palette colour to a swatch beyond the palette, so its image must not count
        // as a match.
        if (!swatch->Object().ActiveSelf()) continue;
        const bool matches = IsSameColor(swatch->ButtonImage().GetColor(), *worn);
        swatch->SelectImage().Object().SetActive(matches);
        anyMatches |= matches;
    }
    if (paletteChoiceObject) paletteChoiceObject->SetActive(!anyMatches);
}

void ColorButtonContainer::RestoreSelectButton() {
    CheckHairSelect(nowType);
}

}  // namespace Custom
