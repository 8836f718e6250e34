#pragma once

#include <iosfwd>

#include "drive/driver.h"

namespace drive {

// Runs one command a line; blank lines and those that begin with "#" are skipped. A command that fails is reported on
// `complaints`, and the script goes on. True if none failed.
bool RunScript(Driver& player, std::istream& script, std::ostream& answers, std::ostream& complaints);

}  // namespace drive
