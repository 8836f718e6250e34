/*
 * Turns each JSON line of the app's event journal into one line of text, so that a test can
 * compare calls as strings, and remembers between calls how far it has read.
 */
#include "support/service_calls.h"

#include <sstream>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/platform/application.h"
#include "host/reporting/event_journal.h"

using engine::Format;
using engine::Json;

namespace {
std::string Describe(const Json& call) {
    std::string text = Format("{}.{}", call["service"].AsString(), call["call"].AsString());
    for (const Json& pair : call["parameters"].Items()) {
        const Json& value = pair.At(1);
        text +=
            Format(" {}={}", pair.At(0).AsString(), value.IsString() ? Format("'{}'", value.AsString()) : value.Dump());
    }
    return text;
}
}  // namespace

std::vector<std::string> ServiceCalls::Take(std::string_view prefix) {
    const std::string path = Format("{}/{}", engine::Application::PersistentDataPath(), host::EventJournal::kFileName);
    // A journal that cannot be read counts as empty, which gives no calls on a first Take.
    const std::string journal = engine::files::Read(path).value_or("");
    std::istringstream lines(journal.substr(bytesTaken));
    // The whole journal counts as taken, so calls that the prefix leaves out are not handed out by
    // a later Take either.
    bytesTaken = journal.size();

    std::vector<std::string> calls;
    for (std::string line; std::getline(lines, line);) {
        std::string call = Describe(Json::Parse(line).value());
        if (call.starts_with(prefix)) calls.push_back(std::move(call));
    }
    return calls;
}
