#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <string>

namespace bench {

// The least that a job can cost on this machine. It is measured once, when first asked for.
class Floor {
public:
    Floor(std::string name, std::string unit, std::function<double()> measure)
        : name(std::move(name)), unit(std::move(unit)), measure(std::move(measure)) {}

    double Value() const { return value ? *value : *(value = measure()); }

    const std::string name, unit;

private:
    std::function<double()> measure;
    mutable std::optional<double> value;
};

// A bare GL window: from its launch to its first picture, and its peak memory then.
extern const Floor kBareWindowStart, kBareWindowMemory;
// One frame of four blended full-window layers, at a Stage's size.
extern const Floor kFourLayers;
// libpng, with its defaults, encoding a picture of 1242 x 2208.
extern const Floor kPngEncode;

// Has a benchmark printed beside a floor, with their ratio and the most that the ratio may be. Call it after the loop.
// The figure is the time of one iteration in milliseconds, unless another is given in the floor's unit.
void Compare(benchmark::State& state, const Floor& floor, double limit, std::optional<double> figure = {});

double Milliseconds(const std::function<void()>& work);
// The middle one of several measurements.
double Median(int count, const std::function<double()>& measure);

}  // namespace bench
