#pragma once

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/text/font.h"

namespace engine {

class Face;
class TextRuns;

struct TextStyle {
    FontPtr font;  // the default font when empty
    float size = 48;
    float lineSpacing = 1;
    float characterSpacing = 0;  // in ems, added after each letter
    // Where the text sits in its box, as an anchor: x also aligns each line.
    Vector2 alignment{0.5F, 0.5F};

    bool operator==(const TextStyle&) const = default;
};

// UTF-8 text shaped and broken into lines. Nothing in it is markup. Laying out draws no glyph and places none until
// something asks for them, so measuring is cheap. Main thread only, like the shaping that it rests on.
class TextLayout {
public:
    static constexpr float kNoWrap = std::numeric_limits<float>::infinity();

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, float wrapWidth = kNoWrap);

    // The widest line, and all the lines' height.
    Vector2 Size() const { return size; }
    int LineCount() const { return static_cast<int>(lines.size()); }
    // Whether a word had to be cut in the middle to fit the width.
    bool SplitsWord() const { return splitsWord; }
    // Whether the font has no glyph for some character.
    bool HasMissingGlyph() const;

    // The letters, placed in `box`, one batch for each page of glyphs they use. The pages of colour pictures, such as
    // emoji, come after those of distance fields; their pictures keep their own colours, and take only the alpha of
    // `color`.
    struct Batch {
        TexturePtr page;
        Mesh mesh;
        bool color = false;  // a page of pictures, drawn as they are
    };
    std::vector<Batch> BuildMeshes(const Rect& box, Color color) const;
    // The same into `batches`, whose meshes' memory it reuses: a text that changes a letter at a time, with thousands
    // of glyphs, then takes no new memory from the system each time.
    void BuildMeshes(const Rect& box, Color color, std::vector<Batch>& batches) const;

    // The caret before the byte at `offset`: no width, one line high.
    Rect CaretAt(std::size_t offset, const Rect& box) const;
    // The offset of the caret nearest to a point.
    std::size_t OffsetAt(Vector2 point, const Rect& box) const;
    // Whether the line of the caret before that byte runs from the right, so that it starts at its right edge.
    bool RightToLeftAt(std::size_t offset) const;

private:
    friend class LineBreaker;

    // Small enough that a line of the most glyphs a field takes fits a buffer that the allocator reuses.
    struct Glyph {
        Face* face;
        std::size_t offset;  // in the text
        unsigned index;
        float x;  // from the line's start
        Vector2 shift;
        float advance;
        bool rightToLeft;  // so that its text starts at its right edge
    };
    struct Line {
        std::size_t begin, end;
        float width;     // without trailing blanks, which hang past the line's end
        float caretEnd;  // where the caret stands after them: at the left when the paragraph runs right to left
        bool rightToLeft;
    };

    // From the left of the letters, trailing blanks aside.
    const std::vector<Glyph>& GlyphsOf(std::size_t line) const;
    float LineHeight() const;
    // That of the caret before the byte at `offset`.
    std::size_t LineIndexAt(std::size_t offset) const;
    // Of the line's top-left corner.
    Vector2 LineOrigin(std::size_t line, const Rect& box) const;

    TextStyle style;
    std::vector<Line> lines;
    Vector2 size;
    bool splitsWord = false;
    // The lines' glyphs are placed when something first needs them, from the runs, which are then let go: a box that
    // tries many sizes for its text places the glyphs of only the one it draws.
    mutable std::shared_ptr<const TextRuns> runs;
    mutable std::vector<std::vector<Glyph>> glyphs;
};

// What a text material says; plain letters for none.
GlyphStyle GlyphStyleOf(const Material* material);

// The caret stops before and after a byte offset: they step over whole user-perceived characters.
std::size_t PreviousCharacter(std::string_view text, std::size_t offset);
std::size_t NextCharacter(std::string_view text, std::size_t offset);
// Where each of them ends, in order: the last is the text's end.
std::vector<std::size_t> CharacterEnds(std::string_view text);

}  // namespace engine
