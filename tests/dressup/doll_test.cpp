/*
 * Checks the doll and what it depends on: the category catalogue, the rules for items that exclude
 * each other, the saved character slots and the off-screen capture camera. A small scene holding
 * just a doll and a capture camera stands in for the app's own. Captures are queued and finish
 * while frames run, so those tests request first, run frames and only then read the pictures.
 */
#include "scenes/doll.h"

#include <gmock/gmock.h>

#include "app/data/json_array_data.h"
#include "dressup/doll/character_slot_data.h"
#include "dressup/doll/character_sprite_atlas.h"
#include "dressup/doll/palettes.h"
#include "dressup/items/lock_tables.h"
#include "engine/scene/scene.h"
#include "engine/storage/key_value_store.h"
#include "support/engine_test.h"

namespace {
using namespace engine;

// Takes the code from the item table by position, and at() throws if the category has fewer rows.
int Item(const std::string& key, std::size_t place = 0) {
    return Data::PartAdsDataParse::Instance().GetPartArray(key).at(place).Index;
}

// The code that stands for wearing nothing in this category.
int None(std::string_view key) {
    return CharacterPartData::Entry(key).StartCode;
}

CharacterData Outfit(std::initializer_list<std::pair<const char*, int>> items) {
    CharacterData outfit;
    // Defaults come first, so categories that are not listed hold valid codes and not leftovers.
    outfit.SetDefaultValue();
    for (const auto& [key, code] : items) outfit.SetPartData(key, code);
    return outfit;
}

class DollTest : public EngineTest {
protected:
    void Configure(EngineConfig& config) override {
        // Runs whenever the scene is built, so after a restart both references point to the new
        // objects.
        const auto build = [this] {
            doll = scenes::AddDoll(GameObject::Create("stage"));
            camera = scenes::AddCaptureCamera();
        };
        config.catalog.scenes = {{"Dolls", build}};
    }
    void SetUp() override {
        EngineTest::SetUp();
        RunFrames();
    }

    bool ShowsBareArms() const { return doll->GetTransform().Find("layer_arm")->Object().ActiveSelf(); }
    bool Draws(const std::string& key) const {
        return std::ranges::any_of(
            doll->Object().GetComponentsInChildren<SpriteRenderer>(), [&](SpriteRenderer* renderer) {
                // Having the renderer is not enough: it counts only while it holds a sprite. The
                // name is matched by its beginning, so any one of a category's renderers will do.
                return renderer->GetSprite() && renderer->Object().Name().starts_with("sprite_" + key);
            });
    }
    Bitmap CaptureAlone(const CharacterData& outfit) {
        Bitmap picture;
        camera->LoadCapture(
            outfit, [&](const TexturePtr& texture) { picture = texture->Pixels(); }, 360, 512);
        // The callback fires during these frames and writes to the local picture, so they must run
        // before it is returned.
        RunFrames();
        return picture;
    }

    Ref<Character> doll;
    Ref<CharacterCaptureCamera> camera;
};

TEST_F(DollTest, EveryKeyFindsItsOwnCategoryAndEveryListedItemHasArt) {
    const auto& catalogue = CharacterPartData::PartDataObject();
    ASSERT_EQ(catalogue.CharacterPartInfos().size(), 20);
    for (const CharacterPartInfo& category : catalogue.CharacterPartInfos()) {
        // Compares addresses, so a lookup that returned a neighbour or a copy would fail.
        EXPECT_EQ(catalogue.GetCharacterPartInfo(category.PartName), &category);
        for (const auto& row : Data::PartAdsDataParse::Instance().GetPartArray(category.PartName)) {
            EXPECT_TRUE(CharacterSpriteAtlas::Instance()->GetPartSprite(category, row.Index).front()) << row.Index;
        }
    }
    EXPECT_EQ(catalogue.GetCharacterPartInfo("hat"), nullptr);
    EXPECT_EQ(catalogue.GetPartIndex("onepiece"), 10);
}

TEST_F(DollTest, WearingAnItemQuietlyTakesOffWhatDoesNotGoWithIt) {
    doll->SetCharacter(Outfit({{"onepiece", Item("onepiece")}}));
    std::vector<int> announced;
    // Added after the outfit is set, so that only the change below is recorded.
    doll->CharacterData().OnPartChangedEvent.Add(Owner::None(), [&](int, int code) { announced.push_back(code); });
    doll->SetSprite("skirt", Item("skirt"));
    // The one-piece comes off without an event of its own; listeners hear only of the item that
    // was chosen.
    EXPECT_THAT(announced, testing::ElementsAre(Item("skirt")));
    EXPECT_EQ(doll->CharacterData().GetPartData("onepiece"), None("onepiece"));
    EXPECT_TRUE(Draws("skirt") && !Draws("onepiece"));

    doll->SetSprite("top", Item("top"));
    EXPECT_TRUE(Draws("skirt") && Draws("top"));
    doll->SetSprite("onepiece", Item("onepiece"));
    EXPECT_FALSE(Draws("skirt") || Draws("top"));
}

TEST_F(DollTest, SleevesStandInForTheBareArmsUntilTheyComeOff) {
    // The listed codes belong to items with sleeves, and the smallest of them is worn as a top
    // here.
    const int sleevedTop = std::ranges::min(JsonArrayData<int>().GetResourceJsonData("Data/CharacterArmList"));
    doll->SetCharacter(Outfit({{"top", sleevedTop}}));
    EXPECT_FALSE(ShowsBareArms());
    doll->SetSprite("top", None("top"));
    EXPECT_TRUE(ShowsBareArms());
    doll->SetSprite("top", sleevedTop);
    EXPECT_FALSE(ShowsBareArms());
    doll->ResetCharacter();
    EXPECT_TRUE(ShowsBareArms() && !Draws("top"));
}

TEST_F(DollTest, DamagedSlotsAreMendedAndAnUnreadableDocumentIsKept) {
    // The first slot is not an object and becomes a default outfit. In the second, 120001.9 is cut
    // to 120001, absent parts take their defaults, and the incomplete and the mistyped colour fall
    // back to white. The complete eyebrow colour is kept, even with a red of 2.
    ProgressStore().SetString("CharacterSlot", R"({"SlotArray":[7,{"PartData":[99,120001.9],"frontHairColor":{"r":0},
        "backHairColor":"red","eyebrowColor":{"r":2,"g":0,"b":0,"a":1}}]})");
    const auto slots = CharacterSlotData::CharacterDatas();
    ASSERT_EQ(slots.size(), 2);
    EXPECT_EQ(slots[0].ToJson(), Outfit({}).ToJson());
    CharacterData expected = Outfit({{"skin", 99}, {"hair_front", 120001}});
    expected.eyebrowColor = {2, 0, 0, 1};
    EXPECT_EQ(slots[1].ToJson(), expected.ToJson());
    doll->SetCharacter(slots[1]);
    // Tone 99 stays in the data although the palette has no such entry; the doll is drawn with the
    // first tone instead.
    EXPECT_EQ(doll->GetComponent<CharacterSkin>()->skins.at(0)->GetColor(), CharacterSkinColorData::Colors()[0]);

    ProgressStore().SetString("CharacterSlot", R"({"SlotArray":[{)");
    // The slots are held in memory once read, so the cut-off document is only met after a restart.
    Restart();
    CharacterSlotData::AddCharacter();
    // The text that could not be parsed is moved to a second key before the new slots overwrite
    // the first one.
    EXPECT_EQ(ProgressStore().GetString("CharacterSlot_unreadable"), R"({"SlotArray":[{)");
    const std::string white = R"({"r":1,"g":1,"b":1,"a":1})";
    EXPECT_EQ(ProgressStore().GetString("CharacterSlot"),
              R"({"SlotArray":[{"PartData":[0,120000,130000,140000,150000,160000,170000,210000,220000,230000,240001,)"
              R"(260000,250000,270000,310000,320000,280000,290000,330000,300000],"frontHairColor":)" +
                  white + R"(,"backHairColor":)" + white + R"(,"eyebrowColor":)" + white + "}]}");
}

TEST_F(DollTest, OverlappingCapturesEachReturnTheirOwnOutfit) {
    const CharacterData first = Outfit({{"top", Item("top")}}), second = Outfit({{"skin", 5}}),
                        third = Outfit({{"onepiece", Item("onepiece")}});
    CharacterSlotData::CharacterDatas() = {first, second};
    int doneAfter = 0, frames = 0;
    TexturePtr single;
    // The callback notes the frame it is called in. The loop raises the number before running the
    // frame, so 2 means one frame for each of the two slots.
    camera->InitCaptureAll([&] { doneAfter = frames; }, 360, 512);
    camera->LoadCapture(
        third, [&](TexturePtr texture) { single = std::move(texture); }, 360, 512);
    while (camera->IsRunning() && ++frames < 10) RunFrames();

    EXPECT_EQ(doneAfter, 2);
    EXPECT_FALSE(camera->character->Object().ActiveSelf());
    // A copy of the list, so that the captures made for comparison below cannot affect it.
    const auto all = camera->CharacterTextureList();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0]->Size(), Vector2(360, 512));
    EXPECT_FALSE(all[0]->Pixels() == all[1]->Pixels());
    EXPECT_TRUE(all[0]->Pixels() == CaptureAlone(first));
    EXPECT_TRUE(all[1]->Pixels() == CaptureAlone(second));
    EXPECT_TRUE(single->Pixels() == CaptureAlone(third));
}

TEST_F(DollTest, TheCaptureListCanBeAddedToAndUpdated) {
    bool calledBack = false;
    // Without slots there is nothing to wait for, and the callback comes before the call returns.
    camera->InitCaptureAll([&] { calledBack = true; }, 36, 51);
    EXPECT_TRUE(calledBack && !camera->IsRunning()) << "there are no slots";

    // Position 5 lies beyond the empty list, so the picture is simply added at the end, as entry
    // 0.
    camera->AddCapture(Outfit({}), 5, nullptr, 36, 51);
    camera->UpdateCapture(Outfit({}), 0, nullptr, 18, 25);
    // There is no entry 1 to replace, which accounts for the single error; the list does not grow.
    camera->UpdateCapture(Outfit({}), 1, nullptr, 18, 25);
    RunFrames();
    ASSERT_EQ(camera->CharacterTextureList().size(), 1);
    EXPECT_EQ(camera->CharacterTextureList()[0]->Width(), 18);
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_FALSE(camera->IsRunning() || camera->Object().ActiveSelf());
}

}  // namespace
