/*
 * Grants, removes and reloads items through the two inventories, the list of new items, its badge,
 * the part rows and the counter of saved customisations. A grant goes into an inventory and can
 * also enter the new list; both are written as JSON documents to ProgressStore, where the tests
 * compare them as text. The inventories are shared instances, so Restart() stands between a change
 * and a check where the answer has to come from what was stored.
 */
#include <gmock/gmock.h>

#include "app/data/custom_counter.h"
#include "app/statics/data_base.h"
#include "dressup/items/inventory.h"
#include "dressup/items/lock_tables.h"
#include "dressup/items/new_item_data.h"
#include "dressup/items/new_item_icon.h"
#include "dressup/items/resource_update.h"
#include "engine/assets/resources.h"
#include "engine/storage/key_value_store.h"
#include "support/engine_test.h"

namespace {
using namespace engine;
using GameStudio::StudioObjectType;
using ItemsTest = EngineTest;

TEST_F(ItemsTest, AGrantIsOwnedWhenAnnouncedAndStoredOnce) {
    int announced = 0;
    // Adds 1 if the item is already owned when the event comes and 100 if it is not. A total of 1
    // therefore means one event for two grants, raised after the item was recorded; a second event
    // would make it 2.
    UserInventoryData::Instance().OnAddItemEvent.Add(
        Owner::None(), [&] { announced += UserInventoryData::Instance().IsHasItem(120083) ? 1 : 100; });
    for (int i = 0; i < 2; ++i) {
        UserInventoryData::Instance().GetItem(120083, 1);
        UserStudioInventory::Instance().GetItem(StudioObjectType::STICKER, 12, 1);
    }
    EXPECT_EQ(announced, 1);

    Restart();
    EXPECT_EQ(ProgressStore().GetString("AdsInventory"), R"({"Array":[{"Index":120083,"HasItem":true}]})");
    // The studio inventory writes a row for each grant, so the sticker stands here twice, while
    // AdsInventory above has one row for its repeated item.
    EXPECT_EQ(ProgressStore().GetString("StudioInventory"),
              R"({"Array":[{"StudioObjectType":3,"Index":12,"HasItem":true},)"
              R"({"StudioObjectType":3,"Index":12,"HasItem":true}]})");
    // The list holds bare numbers from both inventories, without the kind, and a repeated grant
    // does not repeat the number.
    EXPECT_EQ(ProgressStore().GetString("NewItem"), R"({"data":[120083,12]})");
    EXPECT_TRUE(UserStudioInventory::Instance().IsHasItem(StudioObjectType::STICKER, 12));
    EXPECT_FALSE(UserStudioInventory::Instance().IsHasItem(StudioObjectType::BACKGROUND, 12));
}

TEST_F(ItemsTest, UnreadableDocumentsAreKeptBeforeTheyAreOverwritten) {
    // In the second round the first spare key is already taken, so the text has to land under
    // "_unreadable_2". The text differs between the rounds, which shows which document was kept.
    for (const std::string spare : {"_unreadable", "_unreadable_2"}) {
        for (const char* key : {"AdsInventory", "StudioInventory", "NewItem", "NewItemSeen"})
            ProgressStore().SetString(key, "{" + spare);
        Restart();
        UserInventoryData::Instance().GetItem(1, 1);
        // Two kinds share the number 2, so removing the frame cannot just drop the number from the
        // list. It has to be noted in NewItemSeen, which gets that document written too.
        UserStudioInventory::Instance().GetItem(StudioObjectType::FRAME, 2, 1);
        UserStudioInventory::Instance().GetItem(StudioObjectType::STICKER, 2, 1);
        NewItemData::RemoveNewItem(StudioObjectType::FRAME, 2);
        for (const char* key : {"AdsInventory", "StudioInventory", "NewItem", "NewItemSeen"}) {
            EXPECT_EQ(ProgressStore().GetString(key + spare), "{" + spare);
            EXPECT_TRUE(Json::Parse(ProgressStore().GetString(key))) << key;
        }
    }
}

TEST_F(ItemsTest, TheStartGiftComesOnceAndPassesOverWhatIsOwned) {
    UserInventoryData::Instance().GetItem(150044, 0);
    Spawn<ResourceUpdate>().GetResource();
    // The item held beforehand is one of the 249 rows but not one of the 248 new numbers.
    EXPECT_EQ(UserInventoryData::Instance().GetUserInventories().size(), 249);
    EXPECT_EQ(NewItemData::NewItemList().size(), 248);

    // The gift stays away although the inventory is now empty, so the record that it was given
    // lies outside AdsInventory.
    ProgressStore().DeleteKey("AdsInventory");
    Restart();
    Spawn<ResourceUpdate>().GetResource();
    EXPECT_TRUE(UserInventoryData::Instance().GetUserInventories().empty());
}

TEST_F(ItemsTest, ABadgeThatFoundNothingStopsListening) {
    UserInventoryData::Instance().GetItem(310001, 1);
    auto& badge = Spawn<NewItemIcon>();
    badge.AddEvent();
    badge.Init(310001, 310001);
    EXPECT_TRUE(badge.Object().ActiveSelf());
    // This removal leaves nothing new in the badge's range, which hides it and ends its listening.
    // The number added next goes unnoticed until CheckNewItem() is called directly.
    NewItemData::RemoveNewItem(310001);
    NewItemData::AddNewItem(310001);
    EXPECT_FALSE(badge.Object().ActiveSelf());
    badge.CheckNewItem();
    EXPECT_TRUE(badge.Object().ActiveSelf());
}

// Two kinds of studio item with one number: today's list, in which it stands for both.
TEST_F(ItemsTest, ATappedItemIsSeenBesideTheListWhichKeepsItsForm) {
    using enum StudioObjectType;
    ProgressStore().SetString("StudioInventory", R"({"Array":[{"StudioObjectType":0,"Index":10,"HasItem":true},)"
                                                 R"({"StudioObjectType":1,"Index":10,"HasItem":true}]})");
    ProgressStore().SetString("NewItem", R"({"data":[10]})");
    Restart();
    const auto isNew = [](StudioObjectType kind) { return NewItemData::HasNewItem(kind, 10, 10); };
    EXPECT_TRUE(isNew(BACKGROUND) && isNew(PATTERN));
    EXPECT_FALSE(isNew(STICKER) || NewItemData::HasNewItem(std::nullopt, 10, 10));

    NewItemData::RemoveNewItem(BACKGROUND, 10);
    Restart();
    EXPECT_TRUE(!isNew(BACKGROUND) && isNew(PATTERN));
    // The number has to stay listed for the pattern, so the background's view is recorded beside
    // it by kind and number.
    EXPECT_EQ(ProgressStore().GetString("NewItem"), R"({"data":[10]})");
    EXPECT_EQ(ProgressStore().GetString("NewItemSeen"), R"({"data":[{"StudioObjectType":0,"Index":10}]})");
    // A second grant makes it new again.
    UserStudioInventory::Instance().GetItem(BACKGROUND, 10, 1);
    EXPECT_TRUE(isNew(BACKGROUND));
    // Once both kinds are seen, the number leaves the list and its seen rows go with it.
    NewItemData::RemoveNewItem(BACKGROUND, 10);
    NewItemData::RemoveNewItem(PATTERN, 10);
    EXPECT_FALSE(NewItemData::HasNewItem());
    EXPECT_EQ(ProgressStore().GetString("NewItem"), R"({"data":[]})");
    EXPECT_EQ(ProgressStore().GetString("NewItemSeen"), R"({"data":[]})");

    // An older game took the number off and put it back for a new sticker; what it left beside the list is passed
    // over.
    ProgressStore().SetString("NewItemSeen", R"({"data":[{"StudioObjectType":0,"Index":10}]})");
    Restart();
    NewItemData::AddNewItem(10);
    EXPECT_TRUE(isNew(BACKGROUND) && isNew(PATTERN) && NewItemData::HasNewItem());
}

TEST_F(ItemsTest, NothingIsNewForANumberThatNoInventoryHolds) {
    NewItemData::AddNewItem(270073);
    // Being listed is not enough: the number must also be owned. The upper bound belongs to the
    // range, as 270073 is found in 270071 to 270073.
    EXPECT_FALSE(NewItemIcon::HasNewItem(270071, 270073));
    UserInventoryData::Instance().GetItem(270073, 0);
    EXPECT_TRUE(NewItemIcon::HasNewItem(270071, 270073));
    EXPECT_FALSE(NewItemIcon::HasNewItem(270074, 270076));
}

TEST_F(ItemsTest, RowsAreListedFreeThenAdLockedThenPackage) {
    Resources::OverrideText("Setting/CharacterPartInfos",
                            R"({"characterPartInfos":[{"PartName":"top","StartCode":100,"PartItemCount":10}]})");
    Resources::OverrideText("Data/PartAdsData",
                            R"({"AdsItemData":[{"Index":104,"IsShop":true},{"Index":103},{"Index":99},
        {"Index":101,"IsAds":true},{"Index":110},{"Index":105,"IsAds":true,"IsShop":true}]})");
    std::vector<int> codes;
    for (const auto& row : Data::PartAdsDataParse::Instance().GetPartArray("top")) codes.push_back(row.Index);
    // 99 lies below the start code, while 110, which is 100 + 10, still counts. 103 and 110 are
    // free and keep their order in the data, 101 needs an ad and 104 comes in a package. 105
    // carries both flags and is not listed.
    EXPECT_THAT(codes, testing::ElementsAre(103, 110, 101, 104));
}

TEST_F(ItemsTest, SavedCustomisationsAreCountedUpToTheRemoteLimit) {
    const struct {
        const char* config;
        int count;
    } cases[] = {{R"({"key":"IS_N_LIM_C","value":"3"})", 3},
                 {R"({"key":"IS_N_LIM_C","value":"abc"})", 0},
                 {R"({"key":"IS_ON","value":"1"})", 0}};
    for (const auto& [config, limit] : cases) {
        Varnolt::Statics::DataBase::Parse<Varnolt::Statics::RemoteConfig>(R"([{"key":"string"},)" +
                                                                          std::string(config) + "]");
        // Without this the count from the previous case would carry over into the next.
        ProgressStore().DeleteKey(Quillon::Data::User::KEY_CUSTOMCOMPLETE_COUNT);
        auto& counter = Spawn<Quillon::Data::User>();
        for (int saves = 0; saves < limit; ++saves) {
            EXPECT_FALSE(counter.IsCustomCompleteTimes_Ad()) << config << saves;
            counter.AddCustomCompleteCount();
        }
        EXPECT_TRUE(counter.IsCustomCompleteTimes_Ad()) << config;
        // A save past the limit is not counted: with a limit of 3 the stored value stays 3. With a
        // limit of 0 nothing is written, so the default of -1 comes back.
        counter.AddCustomCompleteCount();
        EXPECT_EQ(ProgressStore().GetInt(Quillon::Data::User::KEY_CUSTOMCOMPLETE_COUNT, -1), limit ? limit : -1)
            << config;
    }
}

}  // namespace
