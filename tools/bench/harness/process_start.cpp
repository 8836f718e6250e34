/*
 * Launches programs that lie beside this one, waits for an agreed text on their standard error,
 * and reads their peak memory from /proc while they still run.
 */
#include "bench/harness/process_start.h"

#include <fstream>
#include <optional>

#include "bench/harness/floors.h"
#include "engine/base/format.h"
#include "support/child_process.h"

namespace bench {
double PeakMegabytes(int processId) {
    std::ifstream status(engine::Format("/proc/{}/status", processId));
    // Stops just behind the label, with the number in kilobytes next. Without the label the stream
    // has failed and the result is 0.
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

std::optional<double> TourPeakMegabytes(benchmark::State& state, const char* mode, const char* said) {
    ChildProcess tour({ProgramPath("studio-tour"), mode});
    if (!tour.AwaitError(said)) {
        state.SkipWithError(("studio-tour: " + tour.errors).c_str());
        return std::nullopt;
    }
    return PeakMegabytes(tour.Id());
}

StartCost MeasureStart(std::vector<std::string> command, std::string_view readyText) {
    command.front() = ProgramPath(command.front());
    // Declared outside the timed work but started inside it, so that the child is still alive when
    // its memory is read.
    std::optional<ChildProcess> child;
    const double milliseconds = Milliseconds([&] {
        child.emplace(command);
        if (!child->AwaitError(readyText)) throw std::runtime_error(command.front() + " failed: " + child->errors);
    });
    return {milliseconds, PeakMegabytes(child->Id())};
}

}  // namespace bench
