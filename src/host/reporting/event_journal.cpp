/*
 * Appends calls to a file as lines of JSON. The file is opened at the first write, and `size`
 * follows its length so that Write knows when to roll over. After a failure the file is left
 * closed, which makes the next Write open it again.
 */
#include "host/reporting/event_journal.h"

#include <filesystem>

namespace host {

using engine::Json;

EventJournal::EventJournal(std::string path, std::uintmax_t limitBytes) : path(std::move(path)), limit(limitBytes) {}

void EventJournal::Write(std::string_view service, std::string_view call, const Json::Object& parameters) {
    Json::Array pairs;
    for (const auto& [key, value] : parameters) pairs.emplace_back(Json::Array{key, value});
    const std::string line =
        Json(Json::Object{{"service", service}, {"call", call}, {"parameters", std::move(pairs)}}).Dump() + '\n';
    // Such a line would not fit even in an empty file, and rolling over for it would cost the
    // older journal.
    if (line.size() > limit) return;

    if (!file.is_open()) Open();
    if (size + line.size() > limit) {
        file.close();
        std::error_code failure;
        std::filesystem::rename(path, path + ".1", failure);
        if (failure) return;
        Open();
    }
    if (file << line << std::flush) {
        size += line.size();
    } else {
        file.close();
    }
}

void EventJournal::Open() {
    std::error_code failure;
    // The file may hold lines from an earlier run, and they count towards the limit.
    size = std::filesystem::file_size(path, failure);
    if (failure) size = 0;
    file.open(path, std::ios::app | std::ios::binary);
}

}  // namespace host
