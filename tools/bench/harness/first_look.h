#pragma once

#include <functional>
#include <string>

#include "bench/harness/stage.h"
#include "engine/ui/text.h"

namespace bench {

// The frame in which the text first shows what `show` gives, each time something that nothing has drawn: the median
// of five, each followed by frames enough for the next to start from rest.
double MedianFirstLook(Stage& stage, engine::Text& text, const std::function<std::string()>& show);

}  // namespace bench
