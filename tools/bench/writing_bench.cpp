#include "bench/harness/floors.h"
#include "bench/harness/process_start.h"
#include "bench/harness/studio_tour.h"

namespace bench {
namespace {

// The peak resident memory of a studio in its own window with 20 saved dolls, once four bubbles have shown, a screen's
// worth at a time, every emoji of a phone's keyboard with their skin tones and 3,000 different Han characters. Pages
// of letters that no text shows any longer go over their ceiling.
void MemoryAfterWriting(benchmark::State& state) {
    std::optional<double> megabytes;
    for (auto _ : state) megabytes = TourPeakMegabytes(state, "write", kTextWritten);
    if (megabytes) Compare(state, kBareWindowMemory, 3, *megabytes);
}
BENCHMARK(MemoryAfterWriting)->Iterations(1);

}  // namespace
}  // namespace bench
