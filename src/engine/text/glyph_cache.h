#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"
#include "engine/text/face.h"

namespace engine {

// The distance fields of the glyphs drawn so far, packed in rows on pages of one channel. One field serves every size.
// Colour pictures, such as emoji, go to pages of their own, each in a cell of one size.
//
// A page that is full keeps no pixels once the device has them: it draws its glyphs again whenever it must be sent
// once more, as after a lost context. Over the ceiling, the pages that no text or frame holds are dropped, those used
// longest ago first; a glyph that was on one is drawn again when next asked for.
class GlyphCache {
public:
    using Key = std::pair<const Face*, unsigned>;
    struct Entry {
        TexturePtr page;  // none for a blank
        Rect bounds;      // in ems from the pen
        Rect uv;
        bool color = false;  // a picture, drawn as it is
    };

    GlyphCache() = default;
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // In bytes: more than a screen's worth of text needs, which a bubble of 100 new emoji among the menus' letters
    // keeps well under. That is about 28 pages of fields (2,200 Han characters) or 12 of pictures (190 emoji).
    std::size_t ceiling = 16 << 20;

    // Draws those that are new, on several threads, and marks all of them as used.
    void Prepare(const std::vector<Key>& glyphs);
    const Entry& At(const Key& prepared) const { return entries.at(prepared); }
    // The page that the next new glyphs go to, made blank if there is none yet.
    const TexturePtr& Page();
    // The memory of all the pages, as the device holds them at their own size.
    std::size_t Bytes() const { return bytes; }
    std::size_t PageCount() const { return pages.size(); }

private:
    struct PageInfo {
        TexturePtr texture;
        std::vector<std::pair<Key, Vector2Int>> glyphs;  // and their corners, to draw them again
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;  // calls of Prepare
    };

    Entry Pack(const Key& key, const Face::Field& field);
    void PackPictures(const std::vector<Key>& keys, const std::vector<Face::Field>& fields,
                      const std::vector<std::size_t>& pictures);
    PageInfo& Add(TexturePtr texture);
    // No more glyphs go to it.
    void Close(PageInfo& info);
    void KeepWithinCeiling();

    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<const Face*>()(key.first) ^ (std::size_t{key.second} * 0x9E3779B97F4A7C15U);
        }
    };

    // Looked up for every glyph of every text that is built.
    std::unordered_map<Key, Entry, KeyHash> entries;
    std::map<const Texture*, PageInfo> pages;
    std::size_t bytes = 0;
    std::uint64_t uses = 0;
    TexturePtr page;
    Vector2Int next;
    int rowHeight = 0;
    TexturePtr picturePage;
    int picturesOnPage = 0;
};

}  // namespace engine
