#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "dressup/doll/character_data.h"
#include "dressup/doll/character_part.h"

// The doll. It wears its own copy of an outfit, and every change goes into that copy.
class Character : public engine::Component {
public:
    // Of the canvas that all doll sprites are drawn on. The doll's object is its centre.
    static constexpr int kCanvasWidth = 720, kCanvasHeight = 1024;

    std::vector<engine::Ref<CharacterPart>> characterParts;          // in catalogue order
    std::array<engine::Ref<engine::Transform>, 3> characterPartPos;  // by CharacterPartPosType

    ::CharacterData& CharacterData() { return characterData; }

    // Takes everything off. The colours stay, and no change event is raised.
    void ResetCharacter();
    // The worn record's listeners are dropped. Categories that do not go together are settled in catalogue order.
    void SetCharacter(::CharacterData outfit);
    // Wears one item, taking off what does not go with it.
    void SetSprite(std::string_view partKey, int code);
    // Acts only on the colourable categories.
    void SetColor(engine::Color color, std::string_view partName);
    void SetPartColor(engine::Color color, std::string_view partKey);

    // The first part whose key contains this one.
    CharacterPart* FindPart(std::string_view partKey);
    // Hides the object if the outfit brings its own arms.
    void DisablePart(const ::CharacterData& origin, engine::GameObject& removeObject) const;

    // Build the parts of every category but the skin, and take them all away.
    void SpawnCharacterPart();
    void ResetCharacterPart();

protected:
    void Awake() override;

private:
    void TakeOff(std::string_view partKey);

    std::map<std::string, std::size_t, std::less<>> characterPartIndexDic;
    ::CharacterData characterData;
};
