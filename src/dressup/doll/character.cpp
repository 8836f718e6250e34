/*
 * Dresses the doll by keeping two things in step: the outfit record and the part components that
 * draw it. SetSprite is the central path, which first takes off the categories that exclude the
 * new item, then updates the part and finally the record. SetCharacter replays a whole outfit
 * through it. Parts are found by key through an index cache that is valid only for the current
 * part list.
 */
#include "dressup/doll/character.h"

#include "app/data/json_array_data.h"
#include "engine/base/statics.h"

using namespace engine;

namespace {

// Catalogue indices.
constexpr std::size_t kTop = 7, kPants = 8, kSkirt = 9, kOnepiece = 10;

// The tops and one-pieces that have sleeves. The baker lists them from the art.
struct ArmList {
    std::vector<int> CharacterDisablePartDataArray = JsonArrayData<int>().GetResourceJsonData("Data/CharacterArmList");
};

const std::vector<CharacterPartInfo>& Categories() {
    return CharacterPartData::PartDataObject().CharacterPartInfos();
}

}  // namespace

void Character::Awake() {
    // Each part is initialised before ResetCharacter calls SetPart on it.
    for (const auto& part : characterParts) part->Init();
    ResetCharacter();
}

void Character::ResetCharacter() {
    characterData.SetDefaultValue();
    for (std::size_t i = 0; i < characterParts.size(); ++i)
        characterParts[i]->SetPart(characterData.PartDataArray.at(i));
}

void Character::SetCharacter(::CharacterData outfit) {
    outfit.FitToCatalogue();
    characterData = outfit;
    // Codes come from the local outfit because SetSprite may clear entries of characterData on the
    // way. If a one-piece excludes tops and both are recorded, the top goes on at index 7 and
    // comes off again at index 10.
    for (std::size_t i = 0; i < Categories().size(); ++i) SetSprite(Categories()[i].PartName, outfit.PartDataArray[i]);
    for (const auto key : {PartKeys::kHairFront, PartKeys::kHairBack, PartKeys::kEyebrow})
        SetColor(*outfit.FindColor(key), key);
    // By what is worn now: a sleeved top that a one-piece has just taken off must not hide the arms.
    if (const Transform* arms = GetTransform().Find("layer_arm")) DisablePart(characterData, arms->Object());
}

void Character::SetSprite(std::string_view partKey, int code) {
    if (CharacterPart* part = FindPart(partKey)) {
        const CharacterPartInfo& category = CharacterPartData::Entry(partKey);
        if (code != category.StartCode) {
            // Taking off comes before SetPart because it can reach the category being worn: a
            // one-piece that excludes pants is itself reset by TakeOff for pants, and is then put
            // on below.
            for (const std::string& other : category.NotOverlapParts) TakeOff(other);
            part->SetPart(code);
        } else if (category.PartName == PartKeys::kOnepiece) {
            part->OnlyOnepieceSetActiveLayerArm();
        } else {
            part->SetDefaultPart();
        }
    }
    // Written last so that it overrides such a reset, and written even when no part draws the
    // category.
    characterData.SetPartData(partKey, code);
}

void Character::TakeOff(std::string_view partKey) {
    const std::size_t index = CharacterPartData::PartDataObject().GetPartIndex(partKey);
    characterData.PartDataArray.at(index) = CharacterPartData::Entry(partKey).StartCode;
    // Pants and skirt take the one-piece with them. The recursion ends after one step, as the
    // one-piece's index is neither of the two.
    if (index == kPants || index == kSkirt) TakeOff(Categories().at(kOnepiece).PartName);
    if (CharacterPart* part = FindPart(partKey)) part->SetDefaultPart();
}

void Character::SetColor(Color color, std::string_view partName) {
    if (characterData.FindColor(partName)) SetPartColor(color, partName);
}

void Character::SetPartColor(Color color, std::string_view partKey) {
    if (CharacterPart* part = FindPart(partKey)) part->SetColor(color);
    // The part is tinted even if the record holds no colour for the key; SetColor is the entry
    // that filters those out.
    if (Color* stored = characterData.FindColor(partKey)) *stored = color;
}

CharacterPart* Character::FindPart(std::string_view partKey) {
    // Only hits are cached, as positions in characterParts, so whatever rebuilds that list must
    // clear the cache as well.
    if (const auto known = characterPartIndexDic.find(partKey); known != characterPartIndexDic.end()) {
        return characterParts.at(known->second).Get();
    }
    for (std::size_t i = 0; i < characterParts.size(); ++i) {
        if (characterParts[i]->PartKey().find(partKey) == std::string::npos) continue;
        characterPartIndexDic.emplace(partKey, i);
        return characterParts[i].Get();
    }
    return nullptr;
}

void Character::DisablePart(const ::CharacterData& origin, GameObject& removeObject) const {
    const auto& sleeved = Static<ArmList>().CharacterDisablePartDataArray;
    for (std::size_t i = kTop; i < origin.PartDataArray.size(); i += kOnepiece - kTop) {
        if (std::ranges::count(sleeved, origin.PartDataArray[i]) > 0) removeObject.SetActive(false);
    }
}

void Character::SpawnCharacterPart() {
    characterParts.clear();
    characterPartIndexDic.clear();
    // Starts at 1 to pass over the skin. A category with a suffix gets the suffix kind of part,
    // and its position type must be a valid index into characterPartPos.
    for (std::size_t i = 1; i < Categories().size(); ++i) {
        const CharacterPartInfo& category = Categories()[i];
        CharacterPart& part = category.Suffix.empty()
                                  ? static_cast<CharacterPart&>(Object().AddComponent<CharacterSinglePart>())
                                  : Object().AddComponent<CharacterSuffixPart>();
        part.SpawnInit(category, *characterPartPos.at(static_cast<std::size_t>(category.CharacterPartPosType)));
        part.SpawnPartSprite("sprite_" + category.PartName);
        characterParts.emplace_back(part);
    }
}

void Character::ResetCharacterPart() {
    characterPartIndexDic.clear();
    // The exchange empties the member first, so characterParts no longer refers to the parts while
    // they are being destroyed.
    for (const auto& part : std::exchange(characterParts, {})) {
        part->DestroyPart();
        DestroyImmediate(*part);
    }
}
