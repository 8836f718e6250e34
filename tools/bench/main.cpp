/*
 * Runs the registered benchmarks, prints a row for each and turns the results into one exit
 * status. The library calls the reporter's ReportContext before the runs and ReportRuns as results
 * come in. Describe both words a row and clears allWithinLimits on a failure or an excess, so main
 * must read that flag after RunSpecifiedBenchmarks returns.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

#include "bench/harness/floors.h"
#include "engine/base/format.h"

namespace {
using engine::Format;

// A line for each benchmark: its figure, its floor, their ratio and the ratio's limit.
class FloorReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override {
        for (const bench::Floor* floor :
             {&bench::kBareWindowStart, &bench::kBareWindowMemory, &bench::kFourLayers, &bench::kPngEncode})
            std::cout << Format("{:<44}{:>10.3f} {}\n", "floor: " + floor->name, floor->Value(), floor->unit);
        std::cout << Format("\n{:<44}{:>10}{:>14}{:>11}{:>7}\n", "benchmark", "figure", "floor", "ratio", "limit");
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Aggregate rows, such as the mean of repetitions, are passed over, so only measured
            // runs are judged.
            if (run.run_type != Run::RT_Iteration) continue;
            const std::string name =
                run.run_name.function_name + (run.run_name.args.empty() ? "" : "/") + run.run_name.args;
            std::cout << Format("{:<44}{}", name, Describe(run)) << std::endl;
        }
    }

    bool allWithinLimits = true;

private:
    std::string Describe(const Run& run) {
        if (run.error_occurred) {
            allWithinLimits = false;
            return "FAILED: " + run.error_message;
        }
        // Without a figure of its own, a run gets its mean time: 0.5 s over 10 iterations gives 50
        // ms.
        const double figure = run.counters.contains("figure")
                                  ? run.counters.at("figure").value
                                  : run.real_accumulated_time * 1000 / static_cast<double>(run.iterations);
        // A run without a floor gets no verdict and cannot change the exit status.
        if (!run.counters.contains("floor")) return Format("{:>10.3f} ms  {}", figure, run.report_label);

        const double floor = run.counters.at("floor"), limit = run.counters.at("limit");
        // With a floor of 4 and a limit of 3, a figure of 12 passes and 12.5 is over.
        const bool isWithin = figure <= floor * limit;
        allWithinLimits &= isWithin;
        // The label's first word is the unit, and the rest ends the row. A label without a space
        // is all unit.
        const std::string_view label = run.report_label, unit = label.substr(0, label.find(' '));
        return Format("{:>10.3f} {:<3}{:>10.3f} {:<3}{:>7.2f}{:>7.2f}  {:<4} {}", figure, unit, floor, unit,
                      figure / floor, limit, isWithin ? "ok" : "OVER", label.substr(unit.size()));
    }
};

}  // namespace

// The exit status is 1 when a figure is over its limit.
int main(int argc, char** argv) try {
    // Figures should not depend on a desktop's compositor. The programs started from here inherit this.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    FloorReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.allWithinLimits ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "mirabow-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
