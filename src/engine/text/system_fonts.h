#pragma once

namespace engine {

class Face;

// The machine's own fonts, as fontconfig ranks them, for the characters that a font's named faces lack. Main thread
// only; fontconfig is read the first time a character needs it.
class SystemFonts {
public:
    // The first font, in fontconfig's order for a sans-serif face of that weight, that has the character; with
    // `color`, the first of those whose glyphs are colour pictures. Null when none has it.
    static Face* FaceFor(char32_t character, int weight, bool color);
};

}  // namespace engine
