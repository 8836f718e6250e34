/*
 * Sets up studio canvases and times the frames of a drag on them. The canvas is changed and stored
 * before the studio is opened, because the studio starts from what is stored. A drag needs an
 * object in the middle of the screen, and its absence travels up as an empty optional until the
 * benchmark is skipped.
 */
#include "bench/harness/canvas_drag.h"

#include <cmath>

#include "bench/harness/floors.h"
#include "engine/platform/application.h"
#include "studio/editing/studio_object_ui_mouse.h"
#include "studio/hub/studio_manager.h"
#include "support/journey_studio.h"

namespace bench {

void OpenFullStudio(Stage& stage, const TempFolder& photos, const CanvasChange& change) {
    GameStudio::StudioSaveData canvas =
        studio_setup::FullCanvas(studio_setup::WritePhoto(photos / "photo.jpg", 1600, 1200));
    if (change) change(canvas);
    studio_setup::StoreDolls(StudioManager::kMaxDolls);
    studio_setup::StoreCanvas(canvas);
    studio_setup::Open(stage.player);
    // Past the consent's toast, and until every picture has been drawn once.
    stage.player.Wait(6);
    stage.WorstFrame(10);
}

void OpenWithOneBubble(Stage& stage, int index, float scale, const std::string& text, const CanvasChange& change) {
    GameStudio::StudioSaveData canvas;
    auto& bubble = canvas.speechBubbleDataList.emplace_back();
    bubble.studioObjectType = GameStudio::StudioObjectType::SPEECH_BUBBLE;
    bubble.index = index;
    bubble.position = engine::Screen::Size() / 2.0F;
    bubble.scale = engine::Vector2(scale);
    bubble.bubbleText = text;
    if (change) change(canvas);
    studio_setup::StoreCanvas(canvas);
    studio_setup::Open(stage.player);
    stage.player.Wait(6);
}

std::optional<double> MedianDragFrame(Stage& stage) {
    using namespace engine;
    const Vector2 middle = Screen::Size() / 2.0F;
    stage.player.Press(middle);
    // A press that takes hold of nothing would make the frames below look cheap, so no figure is
    // given.
    if (!StudioManager::Instance()->StudioObjectUIMouse().IsDrag()) return std::nullopt;

    float angle = 0;
    // The angle carries over from frame to frame: 121 steps of 0.1 are 12.1 radians, almost two
    // turns, at about 25 units a step. The first move jumps 250 units from the middle to the
    // circle, and the median keeps that one frame from counting.
    return Median(121, [&] {
        angle += 0.1F;
        stage.app->Feed(input::PointerMove{middle + 250.0F * Vector2(std::cos(angle), std::sin(angle))});
        return stage.Frame();
    });
}

void CompareDragOnFullCanvas(benchmark::State& state, const CanvasChange& change) {
    const TempFolder photos;
    Stage stage;
    OpenFullStudio(stage, photos, change);
    std::optional<double> milliseconds;
    for (auto _ : state) milliseconds = MedianDragFrame(stage);
    if (!milliseconds) return state.SkipWithError("nothing is held");
    Compare(state, kFourLayers, 3, *milliseconds);
}

}  // namespace bench
