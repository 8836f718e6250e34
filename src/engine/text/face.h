#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace engine {

// One face of a font file. All lengths are in ems.
class Face {
public:
    struct ShapedGlyph {
        unsigned index;
        std::size_t offset;  // of its first character in the text
        float advance;
        Vector2 shift;
    };
    // A glyph's distance field (see glyph_field.h), or for a face of colour pictures the picture itself, and where it
    // lies from the pen.
    struct Field {
        Bitmap pixels;
        Rect bounds;
        bool color = false;
    };

    // Opened once for each app; null when the file is not installed. The file is under one of the system's font
    // folders, or a whole path.
    static Face* Open(const std::string& file, int index);

    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face();

    // The file it was opened from.
    const std::string& Path() const;
    bool Has(char32_t character) const;
    // Whether the marks of a user-perceived character, shaped in this face, lie over, under or through its letters. A
    // face may have a mark and no means to put it on a given letter, and then draws it where the next letter stands.
    // Main thread only, like shaping.
    bool PlacesMarksOn(std::u32string_view cluster) const;
    // Its glyphs are pictures in their own colours, such as emoji, and not outlines.
    bool IsColor() const;
    // Of the OpenType scale: 400 for regular, 700 for bold.
    int Weight() const;
    // The bytes from `begin` to `end`, with the rest of the text as their context, in the order in which they are seen
    // from the left: a right-to-left run comes out reversed.
    std::vector<ShapedGlyph> Shape(std::string_view text, std::size_t begin, std::size_t end,
                                   const std::string& language, bool rightToLeft = false) const;
    // Empty for a blank, and for every glyph of a face that FreeType cannot open. Any thread.
    Field DrawField(unsigned glyph) const;

private:
    struct Handles;
    explicit Face(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> handles;
};

}  // namespace engine
