#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/describe.h"

// An entry of a palette file. Its place in the file is its index, whatever `idx` says.
struct ColorJsonData {
    engine::Color Color() const { return engine::Color::FromBytes(r, g, b); }

    int idx = 0, r = 0, g = 0, b = 0;

    ENGINE_RECORD(ColorJsonData, (), (idx, r, g, b))
};

// The colours offered for hair and eyebrows.
class CharacterColorData {
public:
    static void Init();
    static int Length();
    // Throws outside the palette.
    static engine::Color GetChracterColor(int index);
};

// The skin tones; a skin's item code is its index here.
class CharacterSkinColorData {
public:
    static void Load();
    static const std::vector<engine::Color>& Colors();
};

// The same tones, by a lookup that gives white outside the palette.
class CharacterSkinData {
public:
    static void Init() { CharacterSkinColorData::Load(); }
    static int Length() { return static_cast<int>(CharacterSkinColorData::Colors().size()); }
    static engine::Color GetChracterSkinColor(int index);
};
