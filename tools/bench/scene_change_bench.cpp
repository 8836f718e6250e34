#include "app/screens/fade_scene.h"
#include "bench/harness/floors.h"
#include "bench/harness/stage.h"
#include "dressup/custom/custom_manager.h"
#include "dressup/doll/character_capture_camera.h"
#include "engine/base/format.h"
#include "studio/hub/studio_manager.h"
#include "studio/save/studio_save.h"
#include "support/journey_studio.h"

namespace bench {
namespace {
using namespace engine;

// Taps the target in timed frames, and goes on until the fade is over and `isThere` holds. Returns the worst frame.
double ChangeScene(Stage& stage, std::string_view target, const std::function<bool()>& isThere) {
    constexpr int kMostFrames = 60 * drive::Driver::kPatience;
    const Vector2 button(stage.player.Until(target).GetTransform().Position());
    stage.Frame();
    stage.app->Feed(input::PointerButton{button, true});
    double worst = stage.Frame();
    stage.app->Feed(input::PointerButton{button, false});
    worst = std::max(worst, stage.Frame());
    for (int frame = 0; FadeScene::IsChanging() || !isThere(); ++frame) {
        if (frame == kMostFrames) throw drive::Failure(Format("the scene change after {} never ended", target));
        worst = std::max(worst, stage.Frame());
    }
    // What a new scene starts in its first frames, such as its dolls' pictures.
    return std::max(worst, stage.WorstFrame(30));
}

bool IsInStudio() {
    const Ref<StudioManager> studio = StudioManager::Instance();
    return studio && !studio->StudioSave().IsRestoring() && !studio->CharacterCaptureCamera().IsRunning();
}

// From the studio with every doll slot taken to the customisation of the first doll, and back without saving.
void StudioToCustomAndBack(benchmark::State& state) {
    double worst = 0;
    for (auto _ : state) {
        worst = Median(3, [] {
            Stage stage;
            stage.player.FillAds(false);
            studio_setup::StoreDolls(StudioManager::kMaxDolls);
            studio_setup::Open(stage.player);
            stage.WorstFrame(10);
            double worstOfBoth = ChangeScene(stage, "studio.doll.edit", [] { return bool(CustomManager::Instance()); });
            stage.player.Tap("custom.exit");
            worstOfBoth = std::max(worstOfBoth, ChangeScene(stage, "popup.yes", IsInStudio));
            return worstOfBoth;
        });
    }
    Compare(state, kFourLayers, 30, worst);
}
BENCHMARK(StudioToCustomAndBack)->Iterations(1);

}  // namespace
}  // namespace bench
