#include <gmock/gmock.h>

#include "app/data/stored_document.h"
#include "dressup/doll/character_slot_data.h"
#include "dressup/items/inventory.h"
#include "dressup/items/new_item_data.h"
#include "engine/base/serializer.h"
#include "engine/storage/key_value_store.h"
#include "studio/save/studio_save.h"
#include "studio/save/studio_save_data.h"
#include "support/cases.h"
#include "support/engine_test.h"

namespace {
using namespace engine;
using GameStudio::StudioObjectType;

// A stored document, by the first byte of a kept input: its key, the array that it must hold, and a change that
// saves it again.
struct Document {
    const char* key;
    const char* array;
    void (*change)();
};
const Document kDocuments[] = {
    {CharacterSlotData::CHARACTER_SLOT_KEY, CharacterSlotData::CHARACTER_ARRAY_KEY,
     [] {
         for (const CharacterData& slot : CharacterSlotData::CharacterDatas()) EXPECT_TRUE(slot.ToJson().IsObject());
         CharacterSlotData::AddCharacter();
     }},
    {UserInventoryData::AD_INVENTORY_IDX, "Array",
     [] {
         (void)UserInventoryData::Instance().IsHasItem(210000);
         UserInventoryData::Instance().GetItem(120083, 1);
     }},
    {"StudioInventory", "Array",
     [] {
         (void)UserStudioInventory::Instance().IsHasItem(StudioObjectType::STICKER, 1);
         UserStudioInventory::Instance().GetItem(StudioObjectType::FRAME, 2, 1);
     }},
    {"NewItem", "data",
     [] {
         (void)NewItemData::NewItemList();
         NewItemData::AddNewItem(120083);
     }},
    // As the studio reads it, before the canvas takes the records; what it makes of them, or an empty canvas, is what
    // it saves next.
    {GameStudio::StudioSave::kKey, "studioObjectDataList",
     [] {
         const Json stored = LoadStoredDocument(GameStudio::StudioSave::kKey, "studioObjectDataList");
         GameStudio::StudioSaveData canvas;
         if (!stored.IsNull()) FromJson(stored, canvas);
         for (auto& doll : canvas.characterImageDataList) doll.characterData.FitToCatalogue();
         ProgressStore().SetString(GameStudio::StudioSave::kKey, Serialize(canvas));
         ProgressStore().Flush();
     }},
};

using StoredDocuments = EngineTest;

// Inputs kept from fuzzing, each a byte that picks the document and then its stored text. Whatever the text, the
// reader takes it or keeps it under another key, and what it saves next can be read again.
TEST_F(StoredDocuments, KeptInputsAreReadOrKeptAndLeaveAReadableDocument) {
    const auto cases = Cases("documents");
    ASSERT_GE(cases.size(), 20U);
    int read = 0, kept = 0;
    for (const auto& [name, input] : cases) {
        if (input.empty()) continue;
        SCOPED_TRACE(name);
        const Document& document = kDocuments[static_cast<unsigned char>(input[0]) % std::size(kDocuments)];
        const std::string text = input.substr(1), spare = document.key + std::string("_unreadable");
        ProgressStore().DeleteAll();
        ProgressStore().SetString(document.key, text);
        ASSERT_TRUE(ProgressStore().Flush());
        Restart();

        document.change();
        const Json parsed = Json::Parse(text).value_or(Json());
        if (text.empty() || (parsed.IsObject() && parsed[document.array].IsArray())) {
            EXPECT_EQ(ProgressStore().GetString(spare), "");
            ++read;
        } else {
            EXPECT_EQ(ProgressStore().GetString(spare), text);
            ++kept;
        }
        const Json saved = Json::Parse(ProgressStore().GetString(document.key)).value_or(Json());
        EXPECT_TRUE(saved[document.array].IsArray()) << document.key << ": " << ProgressStore().GetString(document.key);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
    EXPECT_GT(read, 0);
    EXPECT_GT(kept, 0);
}

}  // namespace
