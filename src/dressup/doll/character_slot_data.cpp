/*
 * Keeps the saved outfits in one shared list, read from the local store on first use and written
 * back whole by Save.
 */
#include "dressup/doll/character_slot_data.h"

#include "app/data/local_loader.h"
#include "app/data/stored_document.h"
#include "engine/base/statics.h"

using namespace engine;

namespace {
struct Slots {
    std::vector<CharacterData> characterDatas;
    bool isInit = false;
};
}  // namespace

void CharacterSlotData::Init() {
    if (Static<Slots>().isInit) return;
    Load();
    // Set only after Load returns, so a load that throws is tried again at the next call.
    Static<Slots>().isInit = true;
}

std::vector<CharacterData>& CharacterSlotData::CharacterDatas() {
    Init();
    return Static<Slots>().characterDatas;
}

void CharacterSlotData::AddCharacter() {
    // Growing the list can move its elements, so references to slots taken earlier must not be
    // used afterwards.
    CharacterDatas().emplace_back().SetDefaultValue();
    Save();
}

void CharacterSlotData::Save() {
    Json::Array slots;
    for (const CharacterData& slot : CharacterDatas()) slots.push_back(slot.ToJson());
    LocalLoader::Instance().SetStr(CHARACTER_SLOT_KEY, Json().Set(CHARACTER_ARRAY_KEY, std::move(slots)).Dump());
}

void CharacterSlotData::Load() {
    // Goes to the list directly: CharacterDatas would call Init, which would call Load again
    // without end while isInit is false.
    auto& slots = Static<Slots>().characterDatas;
    slots.clear();
    const Json document = LoadStoredDocument(CHARACTER_SLOT_KEY, CHARACTER_ARRAY_KEY);
    for (const Json& element : document[CHARACTER_ARRAY_KEY].Items()) {
        CharacterData& slot = slots.emplace_back();
        slot.Load(element);
        slot.FitToCatalogue();
    }
}
