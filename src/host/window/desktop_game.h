#pragma once

#include "engine/scene/catalog.h"

namespace host {

// Logged once, whatever the log's filter.
inline constexpr const char* kFirstPictureShown = "The first picture is on the screen";

// The whole of `main`: plays an app in a window until it is closed, and returns the exit status.
int PlayOnDesktop(int argc, char** argv, engine::Catalog catalog);

}  // namespace host
