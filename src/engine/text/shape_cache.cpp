/*
 * Keeps shaped texts in a short list ordered by use, and lets a new text borrow glyphs from them
 * run by run. Find returns a whole text that matches exactly; otherwise the entries from In go to
 * a Reshaper, which measures once what each shares with the new text at its start and end. Its
 * Shape then copies a run that lies well within a shared part, and asks the face only when no
 * entry has one.
 */
#include "engine/text/shape_cache.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace engine {
namespace {

// The shaper sees five characters on each side of what it shapes, each of at most four bytes, and reading a broken one
// may take a byte more: a run whose text and context two texts share is shaped the same in both.
constexpr std::size_t kContext = 5 * 4 + 4;

std::size_t SharedStart(std::string_view a, std::string_view b) {
    return static_cast<std::size_t>(std::ranges::mismatch(a, b).in1 - a.begin());
}

// No more than what the start leaves.
std::size_t SharedEnd(std::string_view a, std::string_view b, std::size_t start) {
    // Keeps the two shared parts from overlapping: for "aa" and "aaa" the start takes 2 bytes,
    // which leaves 0 for the end, though the last two match as well.
    const std::size_t most = std::min(a.size(), b.size()) - start;
    std::size_t shared = 0;
    while (shared < most && a[a.size() - 1 - shared] == b[b.size() - 1 - shared]) ++shared;
    return shared;
}

}  // namespace

std::shared_ptr<const ShapeCache::Shaped> ShapeCache::Find(std::string_view text, const FontPtr& font,
                                                           const std::string& language) {
    const auto found = std::ranges::find_if(entries, [&](const Entry& entry) {
        return entry.font == font && entry.language == language && entry.text == text;
    });
    if (found == entries.end()) return nullptr;
    // Moves the entry to the back, as Keep drops from the front.
    std::rotate(found, found + 1, entries.end());
    return entries.back().shaped;
}

// The pointers lead into the list itself, so they hold only until Find reorders it or Keep or
// Clear changes it.
std::vector<const ShapeCache::Entry*> ShapeCache::In(const FontPtr& font, const std::string& language) const {
    std::vector<const Entry*> kept;
    for (const Entry& entry : entries) {
        if (entry.font == font && entry.language == language) kept.push_back(&entry);
    }
    return kept;
}

void ShapeCache::Keep(std::string_view text, const FontPtr& font, const std::string& language,
                      std::shared_ptr<const Shaped> shaped) {
    // Refused before anything is added, or one huge text would push out all the others. It also
    // means that the loop below stops before it reaches the new entry, which fits by itself.
    if (shaped->glyphs.size() > kMostGlyphs) return;
    entries.push_back({std::string(text), font, language, std::move(shaped)});
    std::size_t glyphs = 0;
    for (const Entry& entry : entries) glyphs += entry.shaped->glyphs.size();
    while (entries.size() > kMostTexts || glyphs > kMostGlyphs) {
        glyphs -= entries.front().shaped->glyphs.size();
        entries.erase(entries.begin());
    }
}

std::shared_ptr<const TextRuns> ShapeCache::RunsOf(std::string_view text, const TextStyle& style) {
    if (!lastRuns || !lastRuns->AreOf(text, style))
        lastRuns = std::make_shared<const TextRuns>(std::string(text), style);
    return lastRuns;
}

Reshaper::Reshaper(std::string_view text, std::string language, const std::vector<const ShapeCache::Entry*>& earlier)
    : text(text), language(std::move(language)) {
    for (const ShapeCache::Entry* entry : earlier) {
        const std::size_t start = SharedStart(entry->text, text);
        this->earlier.push_back({entry, start, SharedEnd(entry->text, text, start)});
    }
}

std::vector<TextRuns::Glyph> Reshaper::Shape(Face* face, std::size_t begin, std::size_t end, bool rightToLeft) const {
    std::vector<TextRuns::Glyph> glyphs;
    for (const Earlier& other : earlier) {
        const ShapeCache::Entry& entry = *other.entry;
        // Negative when the new text is the shorter one, hence the signed sums below.
        const std::ptrdiff_t shift = std::ssize(text) - std::ssize(entry.text);
        const auto at = [](std::size_t offset, std::ptrdiff_t moved) {
            return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(offset) + moved);
        };
        // Where the run lies in the earlier text, with its context: in the start that both share, or in their end.
        const auto moved = [&](const TextRuns::Run& run) -> std::optional<std::ptrdiff_t> {
            // A run without glyphs has no face to compare, so it is passed over.
            if (run.firstGlyph == run.endGlyph || entry.shaped->glyphs[run.firstGlyph].face != face ||
                ((run.level & 1) != 0) != rightToLeft) {
                return std::nullopt;
            }
            // Only the context after the run needs checking, as all that comes before it is shared
            // too. A run from 0 to 10 needs 34 shared bytes.
            if (run.begin == begin && run.end == end && end + kContext <= other.sameStart) return 0;
            // The mirror case: if an earlier text of 100 bytes shares its last 60, they start at
            // 40, and the run must begin at 64 or later.
            if (at(run.begin, shift) == begin && at(run.end, shift) == end &&
                run.begin >= entry.text.size() - other.sameEnd + kContext) {
                return shift;
            }
            return std::nullopt;
        };
        for (const TextRuns::Run& run : entry.shaped->runs) {
            const std::optional<std::ptrdiff_t> by = moved(run);
            if (!by) continue;
            for (std::size_t i = run.firstGlyph; i < run.endGlyph; ++i) {
                glyphs.push_back(entry.shaped->glyphs[i]);
                // Offsets count from the start of the text, so they move with the run.
                glyphs.back().offset = at(glyphs.back().offset, *by);
            }
            return glyphs;
        }
    }
    for (const Face::ShapedGlyph& glyph : face->Shape(text, begin, end, language, rightToLeft)) {
        glyphs.push_back({glyph, face});
    }
    return glyphs;
}

}  // namespace engine
