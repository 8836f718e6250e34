#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A chain of faces, asked in turn for each character. Fonts are the records under "Fonts/", named for their script.
class Font {
public:
    struct FaceName {
        std::string file;
        int index = 0;
    };

    Font(std::string name, std::string locale, std::vector<FaceName> faces)
        : name(std::move(name)), locale(std::move(locale)), faces(std::move(faces)) {}

    // Covers all the game's languages.
    static std::shared_ptr<Font> Default();

    const std::string& Name() const { return name; }
    // Decides where lines may break.
    const std::string& Locale() const { return locale; }
    const std::vector<FaceName>& Faces() const { return faces; }

private:
    std::string name, locale;
    std::vector<FaceName> faces;
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace engine
