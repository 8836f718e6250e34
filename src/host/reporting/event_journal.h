#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace host {

// Where the calls of the outside services end up, one line each:
//     {"service":"adjust","call":"SendEvent","parameters":[["token","abc"]]}
// A full file becomes PATH.1, in place of the one before. A line that cannot be written is dropped without a word,
// since the crash reporter writes here from inside the log.
class EventJournal {
public:
    static constexpr std::string_view kFileName = "events.jsonl";
    static constexpr std::uintmax_t kDefaultLimit = 1 << 20;

    explicit EventJournal(std::string path, std::uintmax_t limitBytes = kDefaultLimit);

    // The parameters keep their order, and a key may repeat.
    void Write(std::string_view service, std::string_view call, const engine::Json::Object& parameters = {});

private:
    void Open();

    std::string path;
    std::uintmax_t limit, size = 0;
    std::ofstream file;
};

}  // namespace host
