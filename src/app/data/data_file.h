#pragma once

#include <string_view>

#include "engine/base/json.h"

// The rows of a shipped data file: the array under that member of its top-level object. A file without it is a fault
// of the build, which is logged as an error and reads as an empty array.
engine::Json LoadDataFileRows(std::string_view path, std::string_view member);
