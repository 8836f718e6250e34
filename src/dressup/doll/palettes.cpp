/*
 * Reads the hair and skin palettes from resource files, each once on first use, and serves their
 * colours by index.
 */
#include "dressup/doll/palettes.h"

#include "app/data/json_array_data.h"
#include "engine/base/statics.h"

using namespace engine;

namespace {

std::vector<Color> ReadPalette(std::string_view path) {
    JsonArrayData<ColorJsonData> file;
    std::vector<Color> colors;
    for (const ColorJsonData& entry : file.GetResourceJsonData(path)) colors.push_back(entry.Color());
    return colors;
}

// The file is read when the object is constructed, so the first Static call loads it and later
// ones reuse it.
struct HairPalette {
    std::vector<Color> colors = ReadPalette("Data/CharacteColor");
};

struct SkinPalette {
    std::vector<Color> colors = ReadPalette("Data/CharacterSkinColor");
};

}  // namespace

void CharacterColorData::Init() {
    // The call is made only for its effect of loading the palette early.
    Static<HairPalette>();
}

int CharacterColorData::Length() {
    return static_cast<int>(Static<HairPalette>().colors.size());
}

Color CharacterColorData::GetChracterColor(int index) {
    return Static<HairPalette>().colors.at(index);
}

void CharacterSkinColorData::Load() {
    Static<SkinPalette>();
}

const std::vector<Color>& CharacterSkinColorData::Colors() {
    return Static<SkinPalette>().colors;
}

Color CharacterSkinData::GetChracterSkinColor(int index) {
    // The range is checked first, so -1 or an index equal to Length gives white where the hair
    // lookup would throw.
    return index >= 0 && index < Length() ? CharacterSkinColorData::Colors()[index] : Color::White();
}
