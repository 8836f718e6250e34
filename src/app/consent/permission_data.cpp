#include "app/consent/permission_data.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/assets/resources.h"
#include "engine/base/culture.h"
#include "engine/base/format.h"

namespace Olvane::Content {
namespace {

// Takes the text up to the next semicolon off the front.
std::string_view TakePart(std::string_view& rest) {
    const std::string_view part = rest.substr(0, rest.find(';'));
    rest.remove_prefix(std::min(part.size() + 1, rest.size()));
    return part;
}

std::optional<PermissionResultData> ReadAnswer(std::string_view id, std::string_view agreed) {
    const auto says = [agreed](std::string_view word) {
        return std::ranges::equal(agreed, word, {}, [](unsigned char letter) { return std::tolower(letter); });
    };
    PermissionResultData answer{.isAgree = says("true")};
    const auto [end, error] = std::from_chars(id.begin(), id.end(), answer.clauseId);
    if (error != std::errc() || end != id.end() || !(answer.isAgree || says("false"))) return std::nullopt;
    return answer;
}

}  // namespace

std::string WriteAnswers(const PermissionAnswers& answers) {
    std::string stored;
    for (const auto& [clauseId, isAgree] : answers)
        stored += engine::Format("{};{};", clauseId, isAgree ? "True" : "False");
    return stored;
}

std::optional<PermissionAnswers> ReadAnswers(std::string_view stored) {
    if (stored.find(';') == std::string_view::npos) return std::nullopt;
    PermissionAnswers answers;
    while (!stored.empty()) {
        const std::string_view id = TakePart(stored);
        const std::string_view agreed = TakePart(stored);
        if (id.empty() || agreed.empty()) continue;
        const auto answer = ReadAnswer(id, agreed);
        if (!answer) return std::nullopt;
        answers.push_back(*answer);
    }
    return answers;
}

std::string PermissionJson::permissionJsonData() {
    const engine::Json setting = engine::Resources::LoadJson("Setting/WebSetting").value_or(engine::Json());
    return engine::ReplaceAll(engine::Resources::LoadText("Olvane/PermissionJson").value_or(""), "{site}",
                              setting["site"].AsString());
}

}  // namespace Olvane::Content
