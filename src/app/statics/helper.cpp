/*
 * Loads static tables by version and passes their text to the parser held in the singleton, so
 * Init has to run before either loader. Both loaders start from a JSON object of table names and
 * versions, which stays in shared state for later reading. The local loader walks the shipped list
 * and parses the shipped files. The server loader walks the downloaded list, tries the shipped
 * file of each listed version first, and downloads the table only when there is none.
 */
#include "app/statics/helper.h"

#include <algorithm>
#include <optional>

#include "app/framework/build_setting.h"
#include "app/statics/records.h"
#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/platform/application.h"
#include "engine/platform/web.h"

namespace Varnolt::Statics {
namespace {
using BuildTools::BuildSetting;
using engine::Format;
using engine::Json;
using engine::Log;

constexpr std::string_view POST_FIX = ".json", VERSION = "versions", DATA = "data", SEP = "/";
constexpr std::string_view kResourceFolder = "text/statics/";
constexpr float kVersionsBudgetSeconds = 15;

struct HelperState {
    std::optional<Helper> singleton;
    std::optional<Json> staticVersionSet;
};

HelperState& State() {
    return engine::Static<HelperState>();
}

// Keeps the text as the list of versions, if it is one.
std::optional<Json> TakeVersions(std::string_view text) {
    const auto versions = Json::Parse(text);
    if (!versions || !versions->IsObject()) return std::nullopt;
    // Reached only by a JSON object, so an unreadable text leaves the list kept before in place.
    return State().staticVersionSet = versions;
}

int VersionOf(const Json& value) {
    // Takes a version written as 7 or as "7". A string is read without its quotes, and a text that
    // is no number gives 0.
    return Data::InvariantIntValue(value.IsString() ? value.AsString() : value.Dump());
}

// A name from the server goes into a path and an address.
bool IsTableName(std::string_view name) {
    // Refuses an empty name as well as dots and slashes, so "../x" does not pass.
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

engine::WebRequest Download(std::string_view file) {
    // "versions" gives URL()/versions.json, and "RemoteConfig/data" gives
    // URL()/RemoteConfig/data.json.
    return engine::Service<engine::Web>().Get(Format("{}{}{}{}", Helper::URL(), SEP, file, POST_FIX));
}

void KeepVersionsFile(std::string_view text) {
    const std::string path = engine::Application::PersistentDataPath() + "/versions.txt";
    if (engine::files::Write(path, text)) {
        Log::Info("path " + path);
    } else {
        Log::Warning(Format("{} could not be written", path));
    }
}
}  // namespace

void Helper::Init(std::unique_ptr<IParser> parser) {
    // A second call replaces the helper together with the parser it owns.
    State().singleton.emplace(std::move(parser));
}

Helper& Helper::singleton() {
    return State().singleton.value();
}

void Helper::Load(const LoadingListener& callback) {
    const bool isSuccess = singleton().LoadFromResources();
    if (callback) callback(isSuccess);
}

bool Helper::LoadFromResources() {
    const auto versions =
        TakeVersions(engine::Resources::LoadText(Format("{}{}", kResourceFolder, VERSION)).value_or(""));
    if (!versions) return false;
    for (const auto& [name, version] : versions->Members()) ParseShipped(name, VersionOf(version));
    return true;
}

bool Helper::LoadData(std::string_view fileName, int version, std::string& loadedString) {
    // "RemoteConfig" in version 3 is looked up as text/statics/RemoteConfig_3, without an
    // extension.
    const auto text = engine::Resources::LoadText(Format("{}{}_{}", kResourceFolder, fileName, version));
    loadedString = text.value_or("");
    return text.has_value();
}

// The callback is taken by value because the coroutine has to keep it over the frames it waits.
engine::Routine Helper::Co_LoadFromServer(LoadingListener callback) {
    engine::WebRequest request = Download(VERSION);
    // Frame times are taken off the budget: at half a second a frame, the wait ends after 30
    // frames at the latest.
    for (float budget = kVersionsBudgetSeconds; !request->isDone && budget > 0; budget -= engine::Time::DeltaTime()) {
        co_yield engine::NextFrame{};
    }
    const auto versions = request->error.empty() ? TakeVersions(request->text) : std::nullopt;
    if (!versions) {
        // Load runs the callback itself, so it must not be called again here.
        Load(callback);
        co_return;
    }
    // Has to come before the loop, which reuses the request for the tables.
    KeepVersionsFile(request->text);

    bool isSuccess = true;
    for (const auto& [name, listed] : versions->Members()) {
        const int version = VersionOf(listed);
        // The name is checked before it becomes part of a path. A refused name is passed over
        // without making the result false.
        if (!IsTableName(name) || singleton().ParseShipped(name, version)) continue;
        request = Download(Format("{}{}{}", name, SEP, DATA));
        while (!request->isDone) co_yield engine::NextFrame{};
        if (!request->error.empty()) {
            Log::Warning(Format("The table {} could not be downloaded: {}", name, request->error));
            isSuccess = false;
            // One failed table does not stop the others; it only turns the final report to false.
            continue;
        }
        singleton()._parser->ParseStatic(name, request->text);
        SaveToLocal(name, version, request->text);
    }
    if (callback) callback(isSuccess);
}

std::string Helper::URL() {
    return Format("{}{}{}", BuildSetting::FIREBASE_URL(), SEP, BuildSetting::CODE());
}

std::string Helper::staticVersions() {
    return State().staticVersionSet ? State().staticVersionSet->Dump() : "";
}

bool Helper::ParseShipped(std::string_view name, int version) {
    std::string text;
    // The version must match exactly: with version 3 shipped and 4 listed this is false, and the
    // server loader goes on to download.
    if (!LoadData(name, version, text)) return false;
    _parser->ParseStatic(name, text);
    return true;
}

}  // namespace Varnolt::Statics
