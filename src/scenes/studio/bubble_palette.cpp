/*
 * Builds the row of colour swatches for speech bubbles and keeps it in view just while a bubble is
 * selected. Tapping a swatch applies its colour. The selection's connect and disconnect events
 * share one handler, which refreshes the swatches and then shows or hides the row.
 */
#include "engine/ui/layout/layout_group.h"
#include "scenes/studio/panels.h"
#include "studio/editing/speech_bubble_palette.h"
#include "studio/editing/studio_object_scaler.h"

namespace scenes::studio {
namespace {

using namespace GameStudio;

constexpr int kButtons = 12;

SpeechBubbleButton& AddSwatch(GameObject& row) {
    engine::Image& rim = AddPicture(row, "bubble.color", Centered({98, 98}), SpriteAt("UI/circle"), color::kCream);
    AddPicture(rim.Object(), "edge", Fill(4), SpriteAt("UI/circle"), Color::Hex(0xe3c6df));
    auto& swatch = rim.Object().AddComponent<SpeechBubbleButton>();
    swatch.buttonImage = AddPicture(rim.Object(), "face", Fill(8), SpriteAt("UI/circle"));
    swatch.nowString = AddTranslated(rim.Object(), "sample", Fill({0, 4, 0, 0}), "studio_bubble_sample", 44);
    MakeButton(rim).onClick.Add(swatch, [&swatch] { swatch.ApplyColor(); });
    return swatch;
}

}  // namespace

GameObject& AddBubblePalette(GameObject& parent, const Box& box) {
    GameObject& row = AddPill(parent, "bubble.palette", box, color::kCream).Object();
    // Nothing has been selected yet, and no event would come to hide it.
    row.SetActive(false);
    row.AddComponent<engine::HorizontalLayoutGroup>(2);
    auto& container = row.AddComponent<SpeechBubbleButtonContainer>();
    for (int i = 0; i < kButtons; ++i) container.speechBubbleButtonPool.emplace_back(AddSwatch(row));

    // Takes any arguments, so it fits both events. It asks the scaler for the current bubble
    // instead of reading them: going from a bubble to a sticker finds none and hides the row.
    const auto followSelection = [&row, &container](auto&...) {
        container.Init();
        row.SetActive(StudioObjectScaler::GetDetectSpeechBubble() != nullptr);
    };
    StudioObjectScaler::ConnectTargetEvent().Add(row, followSelection);
    StudioObjectScaler::DisconnectTargetEvent().Add(row, followSelection);
    return row;
}

}  // namespace scenes::studio
