#pragma once

#include <optional>

#include "bench/harness/stage.h"

namespace bench {

// Takes hold of what lies in the middle of the studio's screen and drags it round a circle: the median of 121 frames,
// or nothing when nothing was taken hold of.
std::optional<double> MedianDragFrame(Stage& stage);

}  // namespace bench
