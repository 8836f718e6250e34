#pragma once

#include "host/options.h"

namespace host {

// The user's XDG folders, language and region.
Options DesktopDefaults();

}  // namespace host
