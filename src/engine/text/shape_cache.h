#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/text_runs.h"

namespace engine {

// The texts shaped last, in ems, so that laying one out again at any size or spacing, as a box that fits its text does
// many times over, shapes nothing, and a text that differs from one of them in a few places, as a typed one does,
// shapes only its runs around those. Main thread only.
class ShapeCache {
public:
    using Shaped = TextRuns::Shaped;
    struct Entry {
        std::string text;
        FontPtr font;
        std::string language;
        std::shared_ptr<const Shaped> shaped;
    };

    static constexpr std::size_t kMostTexts = 8;
    // Of all of them together. A text with more is not kept.
    static constexpr std::size_t kMostGlyphs = 1 << 15;

    // The text as shaped in that font and language, if it is kept.
    std::shared_ptr<const Shaped> Find(std::string_view text, const FontPtr& font, const std::string& language);
    // The kept texts in that font and language.
    std::vector<const Entry*> In(const FontPtr& font, const std::string& language) const;
    void Keep(std::string_view text, const FontPtr& font, const std::string& language,
              std::shared_ptr<const Shaped> shaped);
    // The runs of that text at that size, made again only when they differ from those asked for last: a box that
    // tries many widths for its text measures it once.
    std::shared_ptr<const TextRuns> RunsOf(std::string_view text, const TextStyle& style);
    void Clear() {
        entries.clear();
        lastRuns.reset();
    }

private:
    std::vector<Entry> entries;  // the last used last
    std::shared_ptr<const TextRuns> lastRuns;
};

// Shapes the runs of a text, taking the glyphs of a run that an earlier text has too, in the same face and direction,
// with the same characters around it as far as the shaper looks: a player's change reshapes only the runs near it.
class Reshaper {
public:
    // In `language`, as the earlier texts were. They must outlive it.
    Reshaper(std::string_view text, std::string language, const std::vector<const ShapeCache::Entry*>& earlier);

    std::vector<TextRuns::Glyph> Shape(Face* face, std::size_t begin, std::size_t end, bool rightToLeft) const;

private:
    struct Earlier {
        const ShapeCache::Entry* entry;
        // Bytes that it shares with this text at their start and end.
        std::size_t sameStart, sameEnd;
    };

    std::string_view text;
    std::string language;
    std::vector<Earlier> earlier;
};

}  // namespace engine
