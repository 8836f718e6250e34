/*
 * Finds shipped texts, JSON and templates by resource path. LoadJson reads through LoadText, so an
 * override reaches both, while templates come from the catalog in memory.
 */
#include "engine/assets/resources.h"

#include <map>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/statics.h"
#include "engine/platform/application.h"
#include "engine/scene/catalog.h"

namespace engine {
namespace {
struct TextOverrides {
    std::map<std::string, std::optional<std::string>, std::less<>> byPath;
};
}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto& overrides = Static<TextOverrides>().byPath;
    // An override without a text is still found here, so it hides the shipped file instead of
    // falling through to it. Keys are paths without ".json".
    if (const auto found = overrides.find(path); found != overrides.end()) return found->second;
    return files::Read(FilePath(path) + ".json");
}

std::optional<Json> Resources::LoadJson(std::string_view path) {
    const auto text = LoadText(path);
    return text ? Json::Parse(*text) : std::nullopt;
}

const Template* Resources::LoadTemplate(std::string_view path) {
    const auto& templates = Static<Catalog>().templates;
    const auto found = templates.find(path);
    // The pointer leads into the catalog itself, so it holds only as long as that entry does.
    return found == templates.end() ? nullptr : &found->second;
}

void Resources::OverrideText(std::string path, std::optional<std::string> text) {
    Static<TextOverrides>().byPath[std::move(path)] = std::move(text);
}

std::string Resources::FilePath(std::string_view file) {
    return Format("{}/{}", Static<ApplicationState>().info.assetsPath, file);
}

}  // namespace engine
