/*
 * Times seven starts of the game until it reports its first picture, and compares the median with
 * a bare window's start. The seven share one data folder, so only the first finds it new.
 */
#include "bench/harness/floors.h"
#include "bench/harness/process_start.h"
#include "host/window/desktop_game.h"
#include "support/temp_folder.h"

namespace bench {
namespace {

void StartToFirstPicture(benchmark::State& state) {
    const TempFolder folder;
    const auto start = [&folder] {
        return MeasureStart({"mirabow", "--data", folder.Path()}, host::kFirstPictureShown).milliseconds;
    };
    double milliseconds = 0;
    for (auto _ : state) milliseconds = Median(7, start);
    Compare(state, kBareWindowStart, 2, milliseconds);
}
BENCHMARK(StartToFirstPicture)->Iterations(1);

}  // namespace
}  // namespace bench
