/*
 * Finds an installed font that can draw one character, and remembers the answer. The first call to
 * FaceFor loads the fontconfig configuration into shared static state, and each pair of weight and
 * colour then gets its own Ranking, sorted once when it is first asked for. Find walks that
 * ranking's candidates in order and opens their files until a face proves usable, so later calls
 * for the same character cost only map lookups.
 */
#include "engine/text/system_fonts.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <map>
#include <tuple>
#include <vector>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/text/face.h"

namespace engine {
namespace {

// One ranking of all the fonts, and what has been looked up in it.
struct Ranking {
    // Both pointers are borrowed from `fonts`, so a candidate is valid only until the ranking
    // destroys that set.
    struct Candidate {
        const FcCharSet* characters;  // the set's own
        const FcPattern* font;
    };

    Ranking(FcConfig* config, int weight, bool color) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(color ? "emoji" : "sans-serif"));
        // Fontconfig has its own scale of weights: an OpenType 400 becomes 80 here, and 700
        // becomes 200.
        FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight));
        if (color) FcPatternAddBool(pattern, FC_COLOR, FcTrue);
        // Fontconfig expects both substitutions before a sort: the first applies the
        // configuration's rules, such as its aliases for the generic family, and the second fills
        // in what is still unset.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultMatch;
        fonts = FcFontSort(config, pattern, FcFalse, nullptr, &result);
        FcPatternDestroy(pattern);
        if (!fonts) return;
        for (int i = 0; i < fonts->nfont; ++i) {
            FcCharSet* characters = nullptr;
            FcBool isColor = FcFalse;
            if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &characters) != FcResultMatch) continue;
            FcPatternGetBool(fonts->fonts[i], FC_COLOR, 0, &isColor);
            // A colour request still ranks plain fonts, so they are dropped here; a plain request
            // keeps both kinds, and Find sorts them out.
            if (color && !isColor) continue;
            candidates.push_back({characters, fonts->fonts[i]});
        }
    }
    Ranking(const Ranking&) = delete;
    Ranking& operator=(const Ranking&) = delete;
    ~Ranking() {
        if (fonts) FcFontSetDestroy(fonts);
    }

    Face* Find(char32_t character, bool color) {
        // A new entry starts as null and stays so if the search fails, so a character that no font
        // has is searched for only once.
        const auto [entry, isNew] = found.try_emplace(character);
        if (!isNew) return entry->second;
        for (const Candidate& candidate : candidates) {
            if (!FcCharSetHasChar(candidate.characters, character)) continue;
            FcChar8* file = nullptr;
            int index = 0;
            if (FcPatternGetString(candidate.font, FC_FILE, 0, &file) != FcResultMatch) continue;
            // An index of 0x20001 opens face 1 of the file; a pattern without one leaves 0, the
            // first face.
            FcPatternGetInteger(candidate.font, FC_INDEX, 0, &index);
            // The high bits name an instance of a variable font, which is drawn as its default.
            Face* face = Face::Open(reinterpret_cast<const char*>(file), index & 0xFFFF);
            // The pattern only preselects: the opened face must itself have the character and be
            // of the wanted kind, or the next candidate is tried.
            if (!face || face->IsColor() != color || !face->Has(character)) continue;
            return entry->second = face;
        }
        return nullptr;
    }

    FcFontSet* fonts = nullptr;
    std::vector<Candidate> candidates;
    std::map<char32_t, Face*> found;
};

struct FontconfigState {
    FontconfigState() = default;
    FontconfigState(const FontconfigState&) = delete;
    FontconfigState& operator=(const FontconfigState&) = delete;
    ~FontconfigState() {
        // Members are destroyed only after this body, so the sorted sets are released by hand
        // before the configuration they came from.
        rankings.clear();
        if (config) FcConfigDestroy(config);
    }

    bool loaded = false;
    FcConfig* config = nullptr;
    std::map<std::pair<int, bool>, Ranking> rankings;
};

}  // namespace

Face* SystemFonts::FaceFor(char32_t character, int weight, bool color) {
    auto& state = Static<FontconfigState>();
    if (!state.loaded) {
        // Set before the attempt, so that a failed load is not repeated for every character.
        state.loaded = true;
        state.config = FcInitLoadConfigAndFonts();
        const FcFontSet* fonts = state.config ? FcConfigGetFonts(state.config, FcSetSystem) : nullptr;
        if (!fonts || fonts->nfont == 0) {
            const char* file = std::getenv("FONTCONFIG_FILE");
            Log::WarningOnce(
                "text.fontconfig",
                Format("fontconfig {} (its configuration: '{}'): characters that the game's fonts lack are "
                       "drawn as boxes",
                       state.config ? "knows no fonts" : "cannot load its configuration", file ? file : "its own"));
        }
    }
    if (!state.config) return nullptr;
    auto ranking = state.rankings.find({weight, color});
    if (ranking == state.rankings.end()) {
        ranking = state.rankings
                      .emplace(std::piecewise_construct, std::forward_as_tuple(weight, color),
                               std::forward_as_tuple(state.config, weight, color))
                      .first;
    }
    if (color && ranking->second.candidates.empty()) {
        Log::WarningOnce("text.color", "No font of colour pictures is installed: emoji are drawn as letters");
    }
    return ranking->second.Find(character, color);
}

}  // namespace engine
