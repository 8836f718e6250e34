#pragma once

#include <string>
#include <string_view>
#include <vector>

// Reads the running app's events.jsonl. A call reads as its service, its name and its parameters in order, with texts
// in single quotes:
//     firebase.LogEvent event='ad_banner' action='show' placement='top' is_first=1
class ServiceCalls {
public:
    // The calls since the last Take, restarts included; of those, only the ones that begin with the prefix.
    std::vector<std::string> Take(std::string_view prefix = {});

private:
    std::size_t bytesTaken = 0;
};
