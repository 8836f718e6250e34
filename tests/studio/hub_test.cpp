/*
 * Walks through the studio's main screen: the row of dolls, the item tabs with their locks and new
 * badges, the reset, the notices and the hiding menus. Stored dolls, a full canvas or a lock table
 * are put in place before Open, because the screen is built from them. The helpers leave the tab
 * they used open, and later taps on a bare Cell rely on that. Reopen and Restart show which
 * results outlive the screen or the app.
 */
#include "app/data/custom_counter.h"
#include "app/language/language_manager.h"
#include "app/statics/data_base.h"
#include "dressup/custom/custom_manager.h"
#include "dressup/doll/character_slot_data.h"
#include "dressup/items/inventory.h"
#include "dressup/items/new_item_data.h"
#include "dressup/items/new_item_icon.h"
#include "engine/assets/resources.h"
#include "studio/capture/notice_bar.h"
#include "studio/hub/studio_character_button.h"
#include "studio/objects/character_image.h"
#include "studio/objects/spawners.h"
#include "studio_fixture.h"
#include "support/text_faults.h"

namespace {

using namespace engine;
using namespace GameStudio;
using studio_setup::Outfit;
using testing::IsEmpty;

class StudioHub : public StudioTest {
protected:
    // Reads the cell of the tab that is open, so the caller has to choose the tab first.
    static bool IsLocked(int index) {
        return drive::Find(Cell(index))->GetComponent<StudioAdsButton>()->dimObject->ActiveSelf();
    }
    // Whether that item's cell shows its badge in that tab.
    bool IsNew(const std::string& tab, int index) {
        player.Tap("studio.tab." + tab);
        player.Wait(0.5);
        // The badge object is inactive for an item that is not new, so the search has to include
        // inactive children; otherwise it would find nothing to ask.
        return drive::Find(Cell(index))->GetComponentInChildren<NewItemIcon>(true)->Object().ActiveSelf();
    }
    // Watches the video for a card-locked item.
    void Unlock(const std::string& tab, int index) {
        Choose(tab, index);
        player.Tap("popup.yes");
        player.Wait(6);
        player.Tap("ad.close");
        player.Until("studio.tab." + tab);
        player.Wait(0.5);
    }
};

TEST_F(StudioHub, TheTwentiethDollIsAddedAndShownButNoMore) {
    studio_setup::StoreDolls(19);
    Open();
    player.Tap("studio.add_doll");
    player.Tap("custom.save");
    // Indexes start at 0, so the twentieth doll has index 19.
    EXPECT_EQ(CustomManager::CustomIndex(), 19);
    player.Tap("popup.yes");
    studio_setup::AwaitRestore(player);
    // The new doll must lie within the screen's width of 1242, with 0.1 left for rounding; being
    // in the list but out of sight to the right would not do.
    EXPECT_LE(drive::Find("studio.doll#19")->GetTransform().WorldBounds().Max().x, 1242.1F);

    player.Tap("studio.add_doll");
    // With 20 dolls the button leads to a message with a single answer, and the count must stay at
    // 20.
    player.Tap("popup.confirm");
    player.Until("studio.add_doll");
    EXPECT_EQ(CharacterSlotData::CharacterDatas().size(), 20);
}

TEST_F(StudioHub, ARemovalTakesThatDollOnlyAndTheOthersKeepTheirButtons) {
    studio_setup::StoreDolls(3);
    Open();
    // Taken before the removal, so that the same button can receive a second confirmation later.
    auto& second = Await<StudioCharacterButton>("studio.doll#1");
    player.Tap("studio.doll.remove#1");
    player.Tap("popup.no");
    player.Tap("studio.doll.remove#1");
    player.Tap("popup.yes");
    // What a second confirmation, given while the first one's ad was pending, ends in.
    second.RemoveSlot(CallbackResult::SUCCESS);
    // Three dolls less one: the repeated confirmation must not take a neighbour that has moved
    // into the freed place.
    ASSERT_EQ(CharacterSlotData::CharacterDatas().size(), 2);

    player.Tap("studio.doll#1");
    // The former third doll has moved up to position 1 and must still wear its own outfit, number
    // 2 counted from 0.
    EXPECT_EQ(StudioObjectScaler::GetDetectCharacterImage()->CharacterData().PartDataArray, Outfit(2).PartDataArray);
    // Index 0 twice, because the remaining doll moves up after the first removal. The invitation
    // may appear only when both are gone.
    for (const char* button : {"studio.doll.remove#0", "studio.doll.remove#0"}) {
        EXPECT_FALSE(IsShown("studio.invitation"));
        player.Tap(button);
        player.Tap("popup.yes");
    }
    EXPECT_TRUE(IsShown("studio.invitation"));
    Restart();
    EXPECT_THAT(CharacterSlotData::CharacterDatas(), IsEmpty());
}

TEST_F(StudioHub, ResetClearsAllButTheFrames) {
    studio_setup::StoreCanvas(studio_setup::FullCanvas(Photo(80, 60)));
    Open();
    player.Tap("studio.reset");
    player.Tap("popup.no");
    EXPECT_EQ(drive::FindAll("Sticker").size(), 60);
    player.Tap("studio.reset");
    player.Tap("popup.yes");

    // The whole stored text is compared, so a leftover in any field would show. The 20 frames are
    // carried over from the current data; the background goes back to item 1 and the other two
    // layers to 0.
    StudioSaveData expected{.frameDataList = Stored().frameDataList};
    expected.backgroundImageData = {1, ""};
    expected.topdecoImageData = {0, ""};
    expected.patternImageData = {0, ""};
    EXPECT_EQ(expected.frameDataList.size(), 20);
    EXPECT_EQ(player.Store("StudioData"), Serialize(expected));
}

TEST_F(StudioHub, TheBackKeyAsksBeforeQuitting) {
    Open();
    player.Back();
    player.Tap("popup.no");
    EXPECT_FALSE(app->QuitRequested());
    player.Back();
    player.Tap("popup.yes");
    EXPECT_TRUE(app->QuitRequested());
}

TEST_F(StudioHub, TheLockTableDecidesWhatIsListedAndAVideoUnlocksOneItem) {
    // Has to precede Open, which builds the lists from this table. With IsShop true, an item is
    // left out if IsAds is also true and free if it is not; with IsShop false, items 3 and 4 are
    // both locked. Item 5 has no row and is free.
    Resources::OverrideText("Setting/StudioAds", R"({"studioAdsDatas": [
        {"StudioObjectType": 3, "Index": 1, "IsAds": true, "IsShop": true},
        {"StudioObjectType": 3, "Index": 2, "IsAds": false, "IsShop": true},
        {"StudioObjectType": 3, "Index": 3, "IsAds": false, "IsShop": false},
        {"StudioObjectType": 3, "Index": 4, "IsAds": true, "IsShop": false}]})");
    Open();
    player.Tap("studio.tab.sticker");
    EXPECT_TRUE(IsShown(Cell(0)) && !IsShown(Cell(1)));
    EXPECT_TRUE(!IsLocked(2) && IsLocked(3) && IsLocked(4) && !IsLocked(5));
    player.Tap("studio.tab.frame");
    // The rows name type 3, the stickers, so frame 3 stays free although sticker 3 is locked.
    EXPECT_TRUE(!IsShown(Cell(0)) && !IsLocked(3));

    Choose("sticker", 3);
    player.Tap("popup.yes");
    player.Wait(6);
    player.Tap("ad.close");
    player.Until("studio.tab.sticker");
    player.Wait(0.5);
    EXPECT_TRUE(!IsLocked(3) && IsLocked(4));
    // The video's end must not place the item as well; that takes another tap.
    EXPECT_FALSE(Selected());
    player.Tap("studio.tab.sticker");
    EXPECT_TRUE(IsShown("new"));
    player.Tap(Cell(3));
    EXPECT_TRUE(Selected());
    EXPECT_FALSE(IsShown("new"));
}

TEST_F(StudioHub, AnUnlockedItemIsNewInItsOwnTabOnlyAndOnlyItsOwnTapClearsIt) {
    Open();
    Unlock("background", 10);
    ASSERT_TRUE(UserStudioInventory::Instance().IsHasItem(StudioObjectType::BACKGROUND, 10));
    // The number 10 exists in all six tabs, so a badge that went by number alone would show in
    // each of them.
    for (const char* tab : {"background", "pattern", "topdeco", "sticker", "bubble", "frame"})
        EXPECT_EQ(IsNew(tab, 10), tab == std::string("background")) << tab;

    // A sticker with the same number is used, which must not clear the background's badge.
    Choose("sticker", 10);
    Deselect();
    EXPECT_TRUE(IsNew("background", 10));
    player.Tap(Cell(10));
    EXPECT_FALSE(IsNew("background", 10));
    EXPECT_THAT(NewItemData::NewItemList(), testing::Not(testing::Contains(10)));
}

TEST_F(StudioHub, ATappedItemStaysSeenWhenAnotherKindsItemOfItsNumberArrives) {
    Open();
    Unlock("background", 10);
    player.Tap(Cell(10));
    ASSERT_FALSE(IsNew("background", 10));
    Unlock("pattern", 10);
    EXPECT_TRUE(IsNew("pattern", 10));
    EXPECT_FALSE(IsNew("background", 10));

    // Two new at once: each tap takes only its own badge.
    Unlock("pattern", 12);
    Unlock("sticker", 12);
    // The sticker tab is open after the last unlock, so this taps sticker 12 and not pattern 12.
    player.Tap(Cell(12));
    Deselect();
    EXPECT_FALSE(IsNew("sticker", 12));
    EXPECT_TRUE(IsNew("pattern", 12));

    // What was seen and what is still new must survive closing the studio, although the stored
    // list holds plain numbers without a kind.
    Reopen();
    EXPECT_FALSE(IsNew("background", 10));
    EXPECT_TRUE(IsNew("pattern", 10));
    EXPECT_FALSE(IsNew("sticker", 12));
    EXPECT_TRUE(IsNew("pattern", 12));
    // The list keeps its form, so an older game reads it as before.
    EXPECT_THAT(player.Store("NewItem").value_or(""),
                testing::AllOf(testing::StartsWith(R"({"data":[120083,)"), testing::EndsWith(",10,12]}")));
    // The pattern tab is still open from the last IsNew. Pattern 12 is the only item of that
    // number still new, so this tap also takes 12 out of the list.
    player.Tap(Cell(12));
    EXPECT_FALSE(IsNew("pattern", 12));
    EXPECT_THAT(NewItemData::NewItemList(), testing::Not(testing::Contains(12)));
}

TEST_F(StudioHub, ATapOnAKindThatIsFullSaysSoAfterTheAdAsWell) {
    studio_setup::StoreDolls(1);
    studio_setup::StoreCanvas(studio_setup::FullCanvas(Photo(80, 60)));
    Open();
    const auto expectNotice = [this](const std::string& kind) {
        EXPECT_EQ(Await<NoticeBar>("capture.notice").noticeText->GetText(),
                  LanguageManager::TranslateLanguage("studio_note_full_" + kind));
        // Waits until the notice has faded, so the next check cannot read the text of this one.
        player.Wait(2.6);
    };
    player.Tap("studio.doll#0");
    expectNotice("doll");
    for (const char* kind : {"sticker", "bubble", "frame"}) {
        Choose(kind, 1);
        expectNotice(kind);
    }
    // Choosing a frame normally opens the photo picker; with no room for another frame it must
    // not.
    EXPECT_FALSE(phone.gallery->IsPicking());

    // The settings, the counted completion and the time away prepare for an ad to come up when an
    // item is chosen. The full check then has to give its notice after the ad, and the canvas must
    // still hold 60 stickers.
    Varnolt::Statics::DataBase::Parse<Varnolt::Statics::RemoteConfig>(R"([{"key":"string"},
        {"key":"IS_INTERVAL","value":"0"}, {"key":"IS_N_SECSHOW","value":"1;100"}, {"key":"IS_N_LIM_C","value":"1"},
        {"key":"IS_P_ITEMSL","value":"100"}])");
    Quillon::Data::User::Instance()->AddCustomCompleteCount();
    player.Away(10);
    Choose("sticker", 2);
    player.Until("ad.close");
    player.Tap("ad.close");
    expectNotice("sticker");
    EXPECT_EQ(drive::FindAll("Sticker").size(), 60);
}

TEST_F(StudioHub, HidingTheMenusRightAfterATabChangeTakesTheListAlong) {
    Open();
    player.Tap("studio.tab.sticker");
    const Transform& list = drive::Find("studio.item_list")->GetTransform();
    // Read straight after the tap on the tab, with no wait, so the menus are hidden while the
    // change of tab may still be under way.
    const Rect shown = list.WorldBounds();
    player.Tap("studio.hide_menus");
    player.Wait(0.5);
    // The upper edge is at or below the screen's bottom, so no strip of the list remains visible.
    EXPECT_LE(list.WorldBounds().Max().y, 0);
    EXPECT_FALSE(IsShown("studio.camera") || IsShown("studio.trash"));
    player.Tap("studio.show_menus");
    player.Wait(0.5);
    EXPECT_NEAR(list.WorldBounds().y, shown.y, 0.01);
    EXPECT_TRUE(IsShown("studio.camera"));
}

TEST_F(StudioHub, ItsTextsFitInEveryLanguage) {
    Open();
    Studio().SpeechBubbleSpawner().Spawn(12);
    player.Wait(5);
    // The bar is inactive until a notice is given, so the search includes inactive objects.
    NoticeBar& notice = *FindObjectOfType<NoticeBar>(true);
    ForEachEnumerator<LanguageType>([&](std::string_view name, LanguageType language) {
        LanguageManager::OnChangedLanguage(language);
        // A frame has to pass before the texts are measured, so that they are laid out in the new
        // language; the same holds after each notice.
        player.Step();
        EXPECT_THAT(TextFaults(), IsEmpty()) << name;
        for (const char* kind : {"screenshot_success", "screenshot_fail", "share_fail", "full_doll", "full_sticker",
                                 "full_bubble", "full_frame"}) {
            notice.Notice(LanguageManager::TranslateLanguage(std::string("studio_note_") + kind));
            player.Step();
            EXPECT_THAT(TextFaults(), IsEmpty()) << name << " " << kind;
        }
    });
}

}  // namespace
