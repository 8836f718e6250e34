#pragma once

#include "engine/base/describe.h"

// What a package is paid with.
enum class Currency { in_app, coin };
ENGINE_ENUM(Currency, in_app, coin)
