#pragma once

#include <functional>

// What callbacks across the game receive. Popups answer SUCCESS for yes and FAIL for no.
enum class CallbackResult { NONE, PERMISSION, SUCCESS, FAIL, NON_EXIST };

using ResultCallback = std::function<void(CallbackResult)>;
