#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Face;

// A chain of named font faces, asked in turn for each character, and after them the machine's other fonts.
class Font {
public:
    struct FaceName {
        std::string file;  // under one of the system's font folders
        int index = 0;
    };

    Font(std::string name, std::vector<FaceName> faces) : name(std::move(name)), faces(std::move(faces)) {}

    // Covers all the game's languages.
    static std::shared_ptr<Font> Default();

    // The language of the texts laid out from now on, as a BCP 47 tag. It chooses between the Korean, Japanese and
    // Chinese forms of a character, and decides where lines may break.
    static void SetLanguage(std::string tag);
    static const std::string& Language();

    const std::string& Name() const { return name; }

    // The first of the named faces that has the character, else the first of the machine's fonts that has it, else the
    // first named face that exists, whose missing-glyph mark then stands for it. Throws when none of them exists. An
    // emoji asks the fonts of colour pictures before all of those.
    Face& FaceFor(char32_t character, bool emoji = false) const;
    // The same for a user-perceived character of several: the first face, named or of the machine's, that has all of
    // them and puts their marks on their letters, else the first that has them all, so that a mark is drawn with its
    // letter; when none has, the face of the first.
    Face& FaceFor(std::u32string_view cluster) const;

private:
    std::string name;
    std::vector<FaceName> faces;
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace engine
