#pragma once

#include <functional>
#include <string>

#include "engine/base/log.h"
#include "host/options.h"

namespace host {

// What `main` does round a run of the game: reads the command line over `defaults`, claims the data folder, and turns
// any fault into one line on standard error. Returns the exit status.
int Launch(int argc, char** argv, const std::string& description, Options defaults,
           const std::function<int(const Options&)>& run);

// To standard error, with its stack trace if it has one.
void PrintLogLine(const engine::LogLine& line);

}  // namespace host
