/*
 * Reads numbers in the invariant culture and turns a failed parse into the caller's fallback, so
 * "abc" gives 0 by default.
 */
#include "app/statics/records.h"

#include "engine/base/culture.h"

namespace Varnolt::Statics {

int Data::InvariantIntValue(std::string_view text, int fallback) {
    return engine::Culture::Invariant().Parse<int>(text).value_or(fallback);
}

double Data::InvariantDoubleValue(std::string_view text, double fallback) {
    return engine::Culture::Invariant().Parse<double>(text).value_or(fallback);
}

}  // namespace Varnolt::Statics
