/*
 * Turns the answers into one stored text and back, and fills the web site into the clause
 * document. WriteAnswers and ReadAnswers have to agree on the form: id and answer, each closed by
 * a semicolon.
 */
#include "app/consent/permission_data.h"

#include "app/data/web_setting.h"
#include "core/text/collection_extensions.h"
#include "engine/assets/resources.h"
#include "engine/base/culture.h"
#include "engine/base/format.h"

namespace Olvane::Content {

std::string WriteAnswers(const PermissionAnswers& answers) {
    std::string stored;
    for (const auto& [clauseId, isAgree] : answers)
        stored += engine::Format("{};{};", clauseId, isAgree ? "True" : "False");
    return stored;
}

std::optional<PermissionAnswers> ReadAnswers(std::string_view stored) {
    namespace collections = Varnolt::Util::CollectionExtensions;
    const std::vector<std::string> parts = collections::ToStringList(stored, ';');
    if (parts.size() < 2) return std::nullopt;
    PermissionAnswers answers;
    // Goes pair by pair; a last part without a partner is left out.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty() || parts[i + 1].empty()) continue;
        const auto clauseId = engine::Culture::Current().Parse<int>(parts[i]);
        const auto isAgree = collections::ParseBool(parts[i + 1]);
        // One unreadable pair voids the whole text, so callers see no answers rather than some of
        // them.
        if (!clauseId || !isAgree) return std::nullopt;
        answers.push_back({*clauseId, *isAgree});
    }
    return answers;
}

std::string PermissionJson::permissionJsonData() {
    const engine::Json setting = WebSetting();
    // A document that cannot be loaded becomes an empty text here.
    return engine::ReplaceAll(engine::Resources::LoadText("Olvane/PermissionJson").value_or(""), "{site}",
                              setting["site"].AsString());
}

}  // namespace Olvane::Content
