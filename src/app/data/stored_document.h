#pragma once

#include <string>
#include <string_view>

#include "engine/base/json.h"

// The JSON object under a key of the progress store; null when there is none. A text that is not an object, or that
// lacks the array `requiredArray` (if one is named), also gives null, and is first copied to KEY_unreadable
// (KEY_unreadable_2 and so on when that is taken), since the next save would overwrite it.
engine::Json LoadStoredDocument(const std::string& key, std::string_view requiredArray = {});
