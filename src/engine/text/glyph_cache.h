#pragma once

#include <map>
#include <vector>

#include "engine/render/texture.h"
#include "engine/text/face.h"

namespace engine {

// The distance fields of the glyphs drawn so far, packed in rows on pages. One field serves every size. Colour
// pictures, such as emoji, go to pages of their own, each in a cell of one size.
class GlyphCache {
public:
    using Key = std::pair<const Face*, unsigned>;
    struct Entry {
        TexturePtr page;  // none for a blank
        Rect bounds;      // in ems from the pen
        Rect uv;
        bool color = false;  // a picture, drawn as it is
    };

    // Draws those that are new, on several threads.
    void Prepare(const std::vector<Key>& glyphs);
    const Entry& At(const Key& prepared) const { return entries.at(prepared); }
    // The page that the next new glyphs go to, made blank if there is none yet.
    const TexturePtr& Page();

private:
    Entry Pack(const Face::Field& field);
    void PackPictures(const std::vector<Key>& keys, const std::vector<Face::Field>& fields,
                      const std::vector<std::size_t>& pictures);

    std::map<Key, Entry> entries;
    TexturePtr page;
    Vector2Int next;
    int rowHeight = 0;
    TexturePtr picturePage;
    int picturesOnPage = 0;
};

}  // namespace engine
