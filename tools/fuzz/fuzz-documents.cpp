// The stored documents as the game reads them at start: the doll slots, both inventories, the new-item list and
// the studio canvas. The first byte picks the document, the rest is its stored text.
#include "app/data/stored_document.h"
#include "dressup/doll/character_slot_data.h"
#include "dressup/items/inventory.h"
#include "dressup/items/new_item_data.h"
#include "engine/base/serializer.h"
#include "engine/storage/key_value_store.h"
#include "fuzz_support.h"
#include "studio/save/studio_save.h"
#include "studio/save/studio_save_data.h"

namespace {
using namespace engine;

// The values are what an input's first byte selects, so a new order would change what inputs
// already kept stand for. kDocuments must stay last, as it is the count.
enum Document : std::uint8_t { kSlots, kUnlocks, kStudioUnlocks, kNewItems, kCanvas, kDocuments };

const char* KeyOf(Document document) {
    switch (document) {
        case kSlots: return CharacterSlotData::CHARACTER_SLOT_KEY;
        case kUnlocks: return UserInventoryData::AD_INVENTORY_IDX;
        case kStudioUnlocks: return "StudioInventory";
        case kNewItems: return "NewItem";
        default: return GameStudio::StudioSave::kKey;
    }
}

// Goes through the game's own readers and drops their results: what matters is that stored text,
// however broken, neither crashes them nor makes them throw, as nothing here catches.
void Read(Document document) {
    switch (document) {
        case kSlots:
            for (const CharacterData& slot : CharacterSlotData::CharacterDatas()) (void)slot.GetPartData("top");
            break;
        case kUnlocks: (void)UserInventoryData::Instance().IsHasItem(210000); break;
        case kStudioUnlocks:
            (void)UserStudioInventory::Instance().IsHasItem(GameStudio::StudioObjectType::STICKER, 1);
            break;
        case kNewItems: (void)NewItemData::NewItemList(); break;
        default: {
            // As StudioSave::LoadEdtingData reads it, before the canvas takes the records.
            const Json stored = LoadStoredDocument(GameStudio::StudioSave::kKey, "studioObjectDataList");
            // Null leaves nothing to convert, so the steps below are skipped.
            if (stored.IsNull()) break;
            GameStudio::StudioSaveData canvas;
            FromJson(stored, canvas);
            // Comes after FromJson has filled the dolls and before they are written back, so
            // Serialize meets the fitted data.
            for (auto& doll : canvas.characterImageDataList) doll.characterData.FitToCatalogue();
            (void)Serialize(canvas);
        }
    }
}

void WriteSeeds(const std::string& folder) {
    // Beside plain records these hold an empty slot, short part lists, a negative item and an
    // empty path, for the fuzzer to vary.
    const std::pair<Document, const char*> seeds[] = {
        {kSlots, R"({"SlotArray":[{"PartData":[0,120000,130000],"frontHairColor":{"r":1,"g":0.5,"b":1,"a":1}},{}]})"},
        {kUnlocks, R"({"Array":[{"Index":120083,"HasItem":true},{"Index":5,"HasItem":false}]})"},
        {kStudioUnlocks, R"({"Array":[{"StudioObjectType":3,"Index":2,"HasItem":true}]})"},
        {kNewItems, R"({"data":[120083,7,-1]})"},
        {kCanvas, R"({"studioObjectDataList":[{"index":2,"siblingIndex":1,"position":{"x":1,"y":2}}],)"
                  R"("characterImageDataList":[{"characterData":{"PartData":[1,2]},"siblingIndex":0}],)"
                  R"("speechBubbleDataList":[{"text":"Hello","index":1}],"frameDataList":[{"path":"a.png"}],)"
                  R"("backgroundImageData":{"index":0,"path":"/p.jpg"},"topdecoImageData":{"index":1,"path":""}})"},
    };
    for (const auto& [document, text] : seeds) {
        // The one-character string keeps the byte of kSlots, whose value 0 would end a C string at
        // once.
        fuzz::WriteSeed(folder, std::string("seed-") + KeyOf(document), std::string(1, char(document)) + text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsIfAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without a first byte there is no document to pick, and size - 1 below would wrap around.
    if (size == 0) return 0;
    // The remainder makes any byte a valid choice: 7 % 5 is 2, kStudioUnlocks. kDocuments itself
    // can never come out.
    const auto document = static_cast<Document>(data[0] % kDocuments);
    // Must come before the store is used, since it puts an empty one in memory in place.
    const fuzz::FreshApp app;
    ProgressStore().SetString(KeyOf(document), std::string(fuzz::Bytes(data + 1, size - 1)));
    Read(document);
    return 0;
}
