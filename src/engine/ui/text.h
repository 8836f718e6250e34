#pragma once

#include <string>
#include <string_view>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

// UTF-8 text, never markup. It starts white, centred and wrapping, and lets the pointer through.
// What does not fit the rectangle is drawn outside it.
class Text : public Graphic {
public:
    explicit Text(std::string_view text = {}, float fontSize = 48, Color color = Color::White());

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value) { Restyle(text, std::string(value)); }
    // None stands for the default font.
    const FontPtr& GetFont() const { return style.font; }
    void SetFont(FontPtr value) { Restyle(style.font, std::move(value)); }
    float FontSize() const { return style.size; }
    void SetFontSize(float value) { Restyle(style.size, value); }
    void SetLineSpacing(float value) { Restyle(style.lineSpacing, value); }
    float CharacterSpacing() const { return style.characterSpacing; }
    void SetCharacterSpacing(float ems) { Restyle(style.characterSpacing, ems); }
    // One of the anchor:: points.
    Vector2 Alignment() const { return style.alignment; }
    void SetAlignment(Vector2 value) { Restyle(style.alignment, value); }
    bool Wraps() const { return wraps; }
    void SetWrapping(bool value) { Restyle(wraps, value); }
    // Lets the letters shrink, down to this size, until they fit the rectangle with no word split. 0 turns it off.
    void SetShrinkToFit(float minFontSize) { Restyle(minSize, minFontSize); }

    // At the full font size: the width without wrapping, and the height when wrapped to the present width.
    Vector2 PreferredSize() { return {Measure(Axis::Horizontal).preferred, Measure(Axis::Vertical).preferred}; }
    // Of the text as it is drawn.
    Vector2 RenderedSize() { return Layout().Size(); }
    float RenderedFontSize();
    bool Overflows();
    bool SplitsWord() { return Layout().SplitsWord(); }
    bool HasMissingGlyph() { return Layout().HasMissingGlyph(); }
    const TextLayout& Layout();

    LayoutSizes Measure(Axis axis) override;

protected:
    void BuildPieces(std::vector<Piece>& result) override;

private:
    template <class T>
    void Restyle(T& field, T value) {
        if (!Change(field, std::move(value))) return;
        laidOutFor.reset();
        preferredWidth.reset();
        heightMeasuredAt.reset();
    }
    float WrapWidth() const;
    TextLayout LayOut(float fontSize, float wrapWidth) const;

    std::string text;
    TextStyle style;
    float minSize = 0;
    bool wraps = true;

    TextLayout layout;
    float renderedFontSize = 0, preferredHeight = 0;
    std::optional<Vector2> laidOutFor;
    std::optional<float> preferredWidth, heightMeasuredAt;
};

}  // namespace engine
