#pragma once

#include <string>

#include "engine/platform/services.h"

namespace host {

// Provides every service of engine/platform/reporting/. Nothing leaves the machine: each call is a line of the event
// journal in the data folder.
void ProvideReportingStandIns(engine::Services& services, const std::string& dataPath);

}  // namespace host
