#pragma once

#include <vector>

#include "dressup/doll/character_data.h"

// The player's saved outfits, in slot order.
class CharacterSlotData {
public:
    static constexpr const char* CHARACTER_SLOT_KEY = "CharacterSlot";
    static constexpr const char* CHARACTER_ARRAY_KEY = "SlotArray";

    static void Init();
    // The live list: change it, then Save.
    static std::vector<CharacterData>& CharacterDatas();
    // Appends a bare doll and saves.
    static void AddCharacter();
    static void Save();
    static void Load();
};
