#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/describe.h"

enum class CharacterPartPosType { Hair, Face, Body };

// The categories that the code knows by name.
namespace PartKeys {
inline constexpr std::string_view kSkin = "skin", kHairFront = "hair_front", kHairBack = "hair_back",
                                  kEyebrow = "eyebrow", kFace = "face", kOnepiece = "onepiece";
}

// One category of doll parts.
struct CharacterPartInfo {
    // One sprite layer of a layered category.
    struct SuffixInfo {
        std::string SuffixName;
        std::vector<std::string> DisablePartName;  // children of the doll that stand in while the layer has no sprite

        ENGINE_RECORD(SuffixInfo, (), (SuffixName, DisablePartName))
    };

    int LastCode() const { return StartCode + PartItemCount; }

    std::string PartName;
    int StartCode = 0;  // of the none item
    ::CharacterPartPosType CharacterPartPosType = ::CharacterPartPosType::Hair;
    std::vector<SuffixInfo> Suffix;  // empty for a single sprite
    int SortOrder = 10;
    std::string CategoryIcon;                  // a sprite's resource path
    std::vector<std::string> NotOverlapParts;  // taken off when an item of this category is worn
    int PartItemCount = 0;

    ENGINE_RECORD(CharacterPartInfo, (),
                  (PartName, StartCode, CharacterPartPosType, Suffix, SortOrder, CategoryIcon, NotOverlapParts,
                   PartItemCount))
};

// The catalogue. A key finds the first entry whose name contains it, so "eye" must stand before "eyebrow".
class CharacterPartScriptableObject {
public:
    explicit CharacterPartScriptableObject(std::vector<CharacterPartInfo> entries)
        : characterPartInfos(std::move(entries)) {}

    const std::vector<CharacterPartInfo>& CharacterPartInfos() const { return characterPartInfos; }
    const CharacterPartInfo* GetCharacterPartInfo(std::string_view partName) const;
    // 0 for an unknown key.
    int GetPartIndex(std::string_view partName) const;

private:
    std::vector<CharacterPartInfo> characterPartInfos;
    mutable std::map<std::string, int, std::less<>> partDataIndexDic;
};

class CharacterPartData {
public:
    static void Init();
    // Both throw when the app lacks the catalogue; the second also for a key that is not in it.
    static const CharacterPartScriptableObject& PartDataObject();
    static const CharacterPartInfo& Entry(std::string_view partName);
};
