#pragma once

#include <string>

namespace engine {

// The stack trace of this thread's latest throw. By the time an exception is caught, that stack is gone.
std::string LastThrowSite();

}  // namespace engine
