/*
 * Takes the median of 101 frames of the title screen, once consent is given and the studio button
 * is ready, against the four-layer floor.
 */
#include "bench/harness/floors.h"
#include "bench/harness/stage.h"

namespace bench {
namespace {

void TitleFrame(benchmark::State& state) {
    Stage stage;
    stage.player.Tap("consent.agree_all");
    stage.player.Until("title.studio");
    stage.Frame();
    double milliseconds = 0;
    for (auto _ : state) milliseconds = Median(101, [&stage] { return stage.Frame(); });
    Compare(state, kFourLayers, 3, milliseconds);
}
BENCHMARK(TitleFrame)->Iterations(1);

}  // namespace
}  // namespace bench
