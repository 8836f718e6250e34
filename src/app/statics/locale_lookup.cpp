/*
 * Turns a key into text in the app's language. The plain lookup finds the row, picks the column
 * and turns written line breaks into real ones; the overload runs a second pass over that result
 * to fill in the parameters.
 */
#include "app/statics/locale_lookup.h"

#include "app/framework/app.h"
#include "app/statics/data_base.h"
#include "engine/base/format.h"

namespace Varnolt::Statics::ExtensionMethod {
namespace {
// The result is a view into the row or the fallback, so it must not outlive them.
std::string_view Column(const Statics::Locale& row, engine::SystemLanguage language, std::string_view fallback) {
    using enum engine::SystemLanguage;
    switch (language) {
        case English: return row.en;
        case Japanese: return row.ja;
        case Korean: return row.ko;
        case ChineseSimplified: return row.zh_simp;
        case ChineseTraditional: return row.zh_trad;
        case German: return row.de;
        case French: return row.fr;
        case Spanish: return row.es;
        case Thai: return row.th;
        case Indonesian: return row.id_;
        case Portuguese: return row.po;
        case Arabic: return row.ar;
        case Turkish: return row.tu;
        case Italian: return row.it;
        default: return fallback;
    }
}

// In one pass, so that what is put in is not searched again.
std::string Substitute(std::string_view text, const std::vector<std::pair<std::string, std::string>>& replacements) {
    std::string result;
    while (!text.empty()) {
        // The first match in the list wins. No search text may be empty, as it would match without
        // shortening the text and the loop would not end.
        const auto match =
            std::ranges::find_if(replacements, [text](const auto& pair) { return text.starts_with(pair.first); });
        const bool found = match != replacements.end();
        result += found ? std::string_view(match->second) : text.substr(0, 1);
        text.remove_prefix(found ? match->first.size() : 1);
    }
    return result;
}
}  // namespace

std::string Locale(std::string_view o) {
    if (o.empty()) return "";
    const auto row = DataBase::Get<Statics::Locale>(o);
    if (!row) {
        engine::Log::Info(engine::Format("<color=#FF0000>Not Found : {}</color>", o));
        return std::string(o);
    }
    // The table writes a line break as two characters, a backslash and an n.
    return Substitute(Column(*row, Core::App::Language(), o), {{"\\n", "\n"}});
}

std::string Locale(std::string_view o, const std::vector<std::string>& parameters) {
    // Doubled braces come first in the list, so "{{0}}" becomes "{0}" and is not filled in. A
    // number without a parameter stays in the text as written.
    std::vector<std::pair<std::string, std::string>> replacements{{"{{", "{"}, {"}}", "}"}};
    for (std::size_t i = 0; i < parameters.size(); ++i)
        replacements.emplace_back(engine::Format("{{{}}}", i), parameters[i]);
    return Substitute(Locale(o), replacements);
}

}  // namespace Varnolt::Statics::ExtensionMethod
