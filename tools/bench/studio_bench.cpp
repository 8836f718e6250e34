#include "bench/harness/floors.h"
#include "bench/harness/plain_png.h"
#include "bench/harness/stage.h"
#include "engine/platform/application.h"
#include "engine/platform/gallery.h"
#include "engine/render/texture.h"
#include "studio/editing/studio_object_ui_mouse.h"
#include "studio/hub/studio_manager.h"
#include "support/journey_studio.h"

namespace bench {
namespace {

using namespace engine;

void OpenFullStudio(Stage& stage, const TempFolder& photos) {
    studio_setup::StoreDolls(StudioManager::kMaxDolls);
    studio_setup::StoreCanvas(studio_setup::FullCanvas(studio_setup::WritePhoto(photos / "photo.jpg", 1600, 1200)));
    studio_setup::Open(stage.player);
    // Past the consent's toast, and until every picture has been drawn once.
    stage.player.Wait(6);
    stage.WorstFrame(10);
}

void DragOnFullCanvas(benchmark::State& state) {
    const TempFolder photos;
    Stage stage;
    OpenFullStudio(stage, photos);
    const Vector2 middle = Screen::Size() / 2.0F;
    stage.player.Press(middle);
    if (!StudioManager::Instance()->StudioObjectUIMouse().IsDrag()) return state.SkipWithError("nothing is held");

    float angle = 0;
    const auto dragOn = [&] {
        angle += 0.1F;
        stage.app->Feed(input::PointerMove{middle + 250.0F * Vector2(std::cos(angle), std::sin(angle))});
        return stage.Frame();
    };
    double milliseconds = 0;
    for (auto _ : state) milliseconds = Median(121, dragOn);
    Compare(state, kFourLayers, 3, milliseconds);
}
BENCHMARK(DragOnFullCanvas)->Iterations(1);

// From the release of the button to the notice, for the whole screen of a full canvas.
void Shutter(benchmark::State& state) {
    const TempFolder photos;
    Stage stage;
    OpenFullStudio(stage, photos);
    stage.player.Tap("studio.camera");
    stage.player.Tap("capture.full");

    const auto shoot = [&stage] {
        stage.player.Until([] { return !drive::Find("capture.notice"); }, "the last notice to fade");
        stage.player.Press("capture.shutter");
        return Milliseconds([&stage] {
            stage.player.Release();
            stage.player.Until([] { return drive::Find("capture.notice"); }, "the notice");
        });
    };
    double milliseconds = 0;
    for (auto _ : state) milliseconds = Median(5, shoot);

    const TexturePtr saved = Gallery::LoadImageAtPath(stage.phone.gallery->ImagePaths(Gallery::Volume::External).at(0));
    const auto encode = [&saved] { return PlainPngMilliseconds(saved->Pixels()); };
    Compare(state, Floor("libpng, that picture", "ms", [&encode] { return Median(3, encode); }), 1.5, milliseconds);
}
BENCHMARK(Shutter)->Iterations(1);

}  // namespace
}  // namespace bench
