/*
 * Drives the dress-up screen as a player would, by tapping named controls, and then checks the
 * worn outfit, the cells on show and what was stored. The fixture starts the app, creates the
 * characters and opens the screen; its helpers find an item's cell in the recycling list and
 * answer popups. A second fixture turns on interstitial ads, whose closing completes a delayed
 * action. Many tests disturb the screen between a request and its answer, because cells are reused
 * and scenes replaced while an ad is open.
 */
#include <gmock/gmock.h>

#include "app/data/custom_counter.h"
#include "app/language/language_manager.h"
#include "app/screens/fade_scene.h"
#include "app/statics/data_base.h"
#include "dressup/colors/custom_color_popup.h"
#include "dressup/custom/custom_manager.h"
#include "dressup/custom/part_button.h"
#include "dressup/custom/part_button_container.h"
#include "dressup/doll/character_slot_data.h"
#include "dressup/doll/palettes.h"
#include "dressup/items/inventory.h"
#include "dressup/items/new_item_data.h"
#include "dressup/items/new_item_icon.h"
#include "engine/scene/scene.h"
#include "support/journey.h"
#include "support/text_faults.h"

namespace {
using namespace engine;

class CustomScreen : public Journey {
protected:
    // The order matters: the title can only be reached once consent is given, and the characters
    // must exist before the screen opens on one of them. The edited one is slot 1, which leaves
    // slot 0 as a control.
    void SetUp() override {
        Journey::SetUp();
        player.Tap("consent.agree_all");
        player.Until("title.studio");
        CharacterSlotData::AddCharacter();
        Spawn<CharacterAdder>().AddCharacter();
        Open();
    }

    // Only requests the scene and runs no frames, so a test can use it to pull the screen away in
    // the middle of something. Open is the variant that waits.
    static void Load() { SceneManager::LoadScene("Custom"); }
    void Open() {
        Load();
        RunFrames();
        player.Until("custom.save");
    }

    static CharacterData& Worn() { return CustomManager::Instance()->TargetCharacter().CharacterData(); }
    static const std::vector<Data::PartAdsData>& Rows(const std::string& key) {
        return Data::PartAdsDataParse::Instance().GetPartArray(key);
    }
    // The category must contain a locked row, as the search result is dereferenced directly. The
    // table does not change when the player unlocks an item, so repeated calls give the same code.
    static int FirstLocked(const std::string& key) {
        return std::ranges::find(Rows(key), true, &Data::PartAdsData::IsAds)->Index;
    }
    static RecyclableList& List() { return *FindObjectOfType<Custom::PartButtonContainer>()->partButtonScroll; }

    // Of the open category.
    PartButton& Cell(const std::string& key, int code) {
        // The list has one extra cell ahead of the table's rows, so the row at position 0 is cell
        // 1. The code must be in the table: a missing one would give an index past the last row.
        const int index =
            static_cast<int>(std::ranges::find(Rows(key), code, &Data::PartAdsData::Index) - Rows(key).begin()) + 1;
        // Cells exist only around the visible part of the list, so it has to scroll and run frames
        // before CellAt can find this one. The returned reference shows the item only until the
        // cell is recycled.
        List().ScrollToItem(index);
        RunFrames();
        return *List().CellAt(index)->GetComponent<PartButton>();
    }
    void TapItem(const std::string& key, int code) {
        player.Tap("custom.category." + key);
        player.Tap(Vector2(Cell(key, code).GetTransform().Position()));
    }
    // Collects the code of every selected cell rather than the first, so a mark left behind on an
    // old cell shows up as an extra entry.
    static std::vector<int> MarkedCodes() {
        std::vector<int> codes;
        for (PartButton* cell : FindObjectsOfType<PartButton>()) {
            if (cell->IsSelected()) codes.push_back(cell->Code());
        }
        return codes;
    }
    void Confirm(const std::string& action) {
        player.Tap(action);
        player.Tap("popup.yes");
    }
    void AwaitStudio() {
        player.Until(
            [this] {
                // The condition also acts: an ad that happens to appear is closed on the way, or
                // the studio would not be reached. Waiting for the fade as well keeps later taps
                // from landing in the transition.
                if (IsShown("ad.close")) player.Tap("ad.close");
                return SceneManager::FindScene("Studio") && !FadeScene::IsChanging();
            },
            "the studio");
    }
};

TEST_F(CustomScreen, ADollDressedInEveryCategoryIsTheSameAfterARestart) {
    // The screen opens on the skin category, so this picks tone 7. The loop skips skin in order to
    // leave that choice alone.
    player.Tap("PartButton#7");
    for (const CharacterPartInfo& category : CharacterPartData::PartDataObject().CharacterPartInfos()) {
        const std::string& key = category.PartName;
        if (key == "skin") continue;
        TapItem(key, Rows(key).front().Index);
        // Checked right after each tap, because a later category can take this item off again, as
        // a skirt does with a one-piece.
        EXPECT_EQ(Worn().GetPartData(key), Rows(key).front().Index);
        EXPECT_THAT(MarkedCodes(), testing::ElementsAre(Rows(key).front().Index));
        if (Custom::ColorButtonContainer::IsActivePart(key))
            player.Tap(key == "eyebrow" ? "custom.swatch#1" : "custom.swatch#6");
    }
    EXPECT_EQ(Worn().GetPartData("skin"), 7);
    EXPECT_EQ(Worn().backHairColor, CharacterColorData::GetChracterColor(6));
    EXPECT_EQ(Worn().eyebrowColor, CharacterColorData::GetChracterColor(1));
    // Both are copied as Json before saving, since the doll disappears with the screen.
    const Json dressed = Worn().ToJson(), untouched = CharacterSlotData::CharacterDatas()[0].ToJson();
    Confirm("custom.save");
    AwaitStudio();

    Restart();
    player.Until("title.studio");
    // The index does not outlive the restart and has to be set before the screen opens, which
    // reads it.
    CustomManager::SetCustomIndex(1);
    Open();
    EXPECT_EQ(Worn().ToJson(), dressed);
    EXPECT_EQ(CharacterSlotData::CharacterDatas()[0].ToJson(), untouched);
    EXPECT_EQ(player.Store("CUSTOMCOMPLETE_COUNT"), "1");
}

TEST_F(CustomScreen, ResetMovesTheMarkAndLeavingKeepsTheSlot) {
    const auto saved = player.Store("CharacterSlot");
    TapItem("top", Rows("top").front().Index);
    player.Tap("custom.reset");
    player.Tap("popup.no");
    EXPECT_THAT(MarkedCodes(), testing::ElementsAre(Rows("top").front().Index));
    Confirm("custom.reset");
    // 210000 is the code for wearing no top, so the mark moves to the empty choice instead of
    // vanishing.
    EXPECT_THAT(MarkedCodes(), testing::ElementsAre(210000));

    TapItem("top", Rows("top").front().Index);
    Confirm("custom.exit");
    AwaitStudio();
    // The stored text is compared as a whole, so an exit that wrote anything into any slot would
    // be noticed.
    EXPECT_EQ(player.Store("CharacterSlot"), saved);
    EXPECT_EQ(player.Store("CUSTOMCOMPLETE_COUNT"), std::nullopt);
}

TEST_F(CustomScreen, AVideoUnlocksTheTappedItemWhichIsThenNewUntilWorn) {
    const int code = FirstLocked("top");
    TapItem("top", code);
    player.Tap("popup.no");
    // Declining must leave the cell dimmed, that is, still locked.
    EXPECT_TRUE(Cell("top", code).AdsPartButton().dimObject->ActiveSelf());

    TapItem("top", code);
    player.Tap("popup.yes");
    player.Tap("ad.close");
    player.Until([&] { return UserInventoryData::Instance().IsHasItem(code); }, "the reward");
    const GameObject& dot = player.Until("custom.category.top").GetComponentInChildren<NewItemIcon>(true)->Object();
    // The reward only unlocks: the doll goes on wearing nothing here until the item is tapped
    // again.
    EXPECT_EQ(Worn().GetPartData("top"), 210000);
    EXPECT_TRUE(Cell("top", code).newItemIcon->Object().ActiveSelf() && dot.ActiveSelf());

    // Wearing the item clears both markers, the one on its cell and the one on the category, which
    // had no other new item.
    TapItem("top", code);
    EXPECT_EQ(Worn().GetPartData("top"), code);
    EXPECT_FALSE(Cell("top", code).newItemIcon->Object().ActiveSelf() || dot.ActiveSelf());
}

TEST_F(CustomScreen, AStudioUnlockIsNoNewSkinToneAndWearingThatToneLeavesItNew) {
    constexpr int kTone = 10;
    // The background and the skin tone share the number 10, and new items are stored as bare
    // codes. The skin category must therefore neither show this entry as its own nor remove it.
    UserStudioInventory::Instance().GetItem(GameStudio::StudioObjectType::BACKGROUND, kTone, 1);
    const GameObject& dot = player.Until("custom.category.skin").GetComponentInChildren<NewItemIcon>(true)->Object();
    player.Tap("custom.category.skin");
    List().ScrollToItem(kTone);
    RunFrames();
    const PartButton& tone = *List().CellAt(kTone)->GetComponent<PartButton>();
    ASSERT_EQ(tone.Code(), kTone);
    EXPECT_FALSE(dot.ActiveSelf() || tone.newItemIcon->Object().ActiveSelf());

    player.Tap(Vector2(tone.GetTransform().Position()));
    EXPECT_EQ(Worn().GetPartData("skin"), kTone);
    // The entry is still there after tone 10 was worn, so the studio can go on showing its
    // background as new.
    EXPECT_EQ(player.Store("NewItem"), R"({"data":[10]})");
}

TEST_F(CustomScreen, ARewardGoesToTheTappedItemWhenItsCellIsReusedOrGone) {
    const auto reuseCells = [] {
        FindObjectOfType<Custom::PartButtonContainer>()->SetPartButton(CharacterPartData::Entry("eye"));
    };
    // The two ways a cell can be lost while the video plays: switching category gives it another
    // item, and reloading the scene destroys it. The reward therefore has to remember the item and
    // not the cell.
    const std::pair<std::string, Action> cases[] = {{"top", reuseCells}, {"onepiece", Load}};
    for (const auto& [key, disturb] : cases) {
        const std::size_t before = UserInventoryData::Instance().GetUserInventories().size();
        TapItem(key, FirstLocked(key));
        player.Tap("popup.yes");
        disturb();
        player.Tap("ad.close");
        player.Wait(6);
        const auto& owned = UserInventoryData::Instance().GetUserInventories();
        ASSERT_EQ(owned.size(), before + 1) << key;
        // Comparing the last entry, not just the count, catches a reward given for whatever the
        // cell shows by now.
        EXPECT_EQ(owned.back().Index, FirstLocked(key));
    }
}

TEST_F(CustomScreen, TheColourEditorMixesCopiesAndPastes) {
    TapItem("hair_front", Rows("hair_front").front().Index);
    player.Tap("custom.swatch#2");
    const auto& strip = *FindObjectOfType<Custom::ColorButtonContainer>();
    EXPECT_TRUE(strip.ColorButtonPool[2]->SelectImage().Object().ActiveSelf());

    player.Tap("custom.palette");
    const auto& editor = *FindObjectOfType<Custom::CustomColorPopup>();
    EXPECT_EQ(editor.rgbProgress->Color(), CharacterColorData::GetChracterColor(2));
    // Nothing has been copied yet, so there is nothing to paste.
    EXPECT_FALSE(editor.rgbPasteButton->button->Interactable());
    // Dragging almost to the right edge of the 1242-wide canvas runs the slider to its end, 255.
    player.Drag("color.blue", Vector2(1240, 0));
    const Color mixed = editor.colorableImage->GetColor();
    EXPECT_EQ(editor.rgbProgress->bText->GetText(), "255");
    // Until it is applied, the mix exists only in the editor.
    EXPECT_NE(Worn().frontHairColor, mixed);
    player.Tap("color.apply");
    EXPECT_EQ(Worn().frontHairColor, mixed);
    EXPECT_TRUE(strip.paletteChoiceObject->ActiveSelf() &&
                !strip.ColorButtonPool[2]->SelectImage().Object().ActiveSelf());

    // Apply leaves the editor open, so the colour can be copied from it. The copy has to survive
    // closing the editor and changing category before it is pasted for the eyebrows.
    for (const char* control :
         {"color.copy", "color.close", "custom.category.eyebrow", "custom.palette", "color.paste", "color.apply"}) {
        player.Tap(control);
    }
    EXPECT_EQ(Worn().eyebrowColor, mixed);
    // The front and back hair keep separate colours.
    EXPECT_EQ(Worn().backHairColor, Color::White());
}

TEST_F(CustomScreen, TheStripGoesAwayEvenWhenItsCategoryIsLeftAtOnce) {
    RunSeconds(1);
    player.Tap("custom.category.hair_front");
    // Tapped with no time in between, so the strip is told to go while it may still be appearing.
    // The zero scale after a second shows that the later request won.
    player.Tap("custom.category.eye");
    RunSeconds(1);
    EXPECT_EQ(FindObjectOfType<Custom::ColorButtonContainer>()->paletteButtonObject->GetTransform().LocalScale(),
              Vector3());
}

TEST_F(CustomScreen, ARecycledCellKeepsNothingOfItsLastItem) {
    player.Tap("custom.category.face");
    EXPECT_TRUE(IsShown("face"));
    player.Tap("custom.category.top");
    EXPECT_FALSE(IsShown("face"));
    // Brings a locked cell into view first, so that there is a lock which the skin category could
    // wrongly inherit.
    Cell("top", FirstLocked("top"));
    player.Tap("custom.category.skin");
    EXPECT_FALSE(IsShown("item.lock"));
}

TEST_F(CustomScreen, EveryIconSitsInTheMiddleOfItsCellAndFillsMostOfIt) {
    for (const CharacterPartInfo& category : CharacterPartData::PartDataObject().CharacterPartInfos()) {
        // Face paint lies where it belongs on the face picture, and of two earrings one is shown.
        if (category.PartName == "face" || category.PartName == "acc_ear") continue;
        player.Tap("custom.category." + category.PartName);
        RunSeconds(0.5);
        for (const auto& row : Rows(category.PartName)) {
            const PartButton& cell = Cell(category.PartName, row.Index);
            const Rect bounds = cell.GetTransform().WorldBounds(), icon = cell.PartImage().GetTransform().WorldBounds();
            const Sprite& sprite = *cell.PartImage().GetSprite();
            // The icon rectangle covers the whole sprite, margins included, so the content is
            // scaled into it and measured by itself. Its centre may be up to 8 units off, and its
            // longer side must take 0.63 to 0.93 of the cell's width: 126 to 186 in a cell 200
            // wide.
            const Vector2 scale = icon.Size() / sprite.Size(), size = sprite.Content().Size() * scale;
            EXPECT_LT(Length(icon.Min() + sprite.Content().Center() * scale - bounds.Center()), 8) << row.Index;
            EXPECT_NEAR(std::max(size.x, size.y) / bounds.width, 0.78, 0.15) << row.Index;
        }
    }
}

TEST_F(CustomScreen, TheBackKeyAsksBeforeQuitting) {
    player.Tap("custom.save");
    // Pressed while the save question is open. The yes that follows must answer the question about
    // quitting, which the missing count confirms: nothing was saved.
    player.Back();
    player.Tap("popup.yes");
    EXPECT_TRUE(app->QuitRequested());
    EXPECT_EQ(player.Store("CUSTOMCOMPLETE_COUNT"), std::nullopt);
}

TEST_F(CustomScreen, EveryTextFitsInEveryLanguage) {
    // Added before the category opens, so that the marker for new items is on show and its text is
    // measured too.
    NewItemData::AddNewItem(Rows("hair_front").front().Index);
    player.Tap("custom.category.hair_front");
    // Each closing control has to lead back to the plain screen, from which the next view is
    // opened.
    const std::pair<const char*, const char*> views[] = {{"custom.palette", "color.close"},
                                                         {"custom.save", "popup.no"},
                                                         {"custom.exit", "popup.no"},
                                                         {"custom.reset", "popup.no"}};
    ForEachEnumerator<LanguageType>([&](std::string_view name, LanguageType language) {
        LanguageManager::OnChangedLanguage(language);
        for (const auto& [open, close] : views) {
            player.Tap(open);
            // Gives the popup time to finish opening, so the texts are measured at their final
            // size.
            RunSeconds(0.5);
            EXPECT_THAT(TextFaults(), testing::IsEmpty()) << name;
            player.Tap(close);
        }
    });
}

// Every chance is taken, from the second customisation on.
class CustomScreenWithAds : public CustomScreen {
protected:
    void SetUp() override {
        CustomScreen::SetUp();
        // Parsed after the base set-up, so the screen has been opened before these settings apply.
        Varnolt::Statics::DataBase::Parse<Varnolt::Statics::RemoteConfig>(R"([{"key":"string"},
            {"key":"IS_INTERVAL","value":"0"}, {"key":"IS_N_SECSHOW","value":"1;100"}, {"key":"IS_N_LIM_C","value":"2"},
            {"key":"IS_P_ITEMSL","value":"100"}])");
        player.Away(10);  // past the shortest cool-down
    }
    // Raises the count that a save would raise, without going through one.
    static void Count() { Quillon::Data::User::Instance()->AddCustomCompleteCount(); }
};

TEST_F(CustomScreenWithAds, AfterTheLimitAnItemIsWornOnceItsAdClosesWhateverItsCellShowsByThen) {
    const int first = Rows("top")[0].Index, second = Rows("top")[1].Index;
    Count();
    // With one customisation counted the item is worn at once; no ad comes between.
    TapItem("top", first);
    EXPECT_EQ(Worn().GetPartData("top"), first);

    Count();
    Count();
    // Three calls in all leave 2 in the store, the value given for IS_N_LIM_C.
    EXPECT_EQ(player.Store("CUSTOMCOMPLETE_COUNT"), "2");
    player.Tap(Vector2(Cell("top", second).GetTransform().Position()));
    player.Until("ad.close");
    // Hands the tapped cell to another category while the ad is open, so the delayed wearing has
    // to go by the item.
    FindObjectOfType<Custom::PartButtonContainer>()->SetPartButton(CharacterPartData::Entry("eye"));
    EXPECT_EQ(Worn().GetPartData("top"), first);
    player.Tap("ad.close");
    RunSeconds(1);
    EXPECT_EQ(Worn().GetPartData("top"), second);
    // This is the empty choice of the eye category. The top put on late must not mark a cell that
    // now belongs to the eyes.
    EXPECT_THAT(MarkedCodes(), testing::ElementsAre(140000));
}

TEST_F(CustomScreenWithAds, OneSaveCountsOnceAndLeavesOnceWhateverIsTappedWhileItsAdIsPending) {
    int studios = 0;
    // Counts arrivals in the studio, since a second departure would load the same scene again and
    // be invisible in the final state.
    SceneManager::SceneLoaded().Add(Owner::None(),
                                    [&](Scene& scene, LoadSceneMode) { studios += scene.Name() == "Studio"; });
    Confirm("custom.save");
    player.Until("ad.close");
    const Ref<CustomManager> screen = CustomManager::Instance();
    // The callbacks are called directly because the ad covers the popup's buttons. Neither a
    // repeated save nor an exit may start a second departure.
    screen->SaveCallback(CallbackResult::SUCCESS);
    screen->ExitCallback(CallbackResult::SUCCESS);
    EXPECT_EQ(player.Store("CUSTOMCOMPLETE_COUNT"), std::nullopt);

    player.Tap("ad.close");
    RunSeconds(2);
    // The reference turns false once the screen is destroyed.
    EXPECT_FALSE(screen);
    // A long wait, so that a late second departure would still be counted.
    RunSeconds(35);
    EXPECT_EQ(studios, 1);
    EXPECT_EQ(player.Store("CUSTOMCOMPLETE_COUNT"), "1");
}

// On a phone an item's ad can take seconds to load, and the player can save and go on dressing meanwhile.
TEST_F(CustomScreenWithAds, ASaveWhileAnItemsAdIsPendingLeavesWhenThatAdClosesWithEverythingWornByThen) {
    Count();
    Count();
    const int top = Rows("top")[1].Index, later = Rows("top")[2].Index;
    // The later item must be free, or clicking it would ask for a video instead of dressing the
    // doll.
    ASSERT_FALSE(Rows("top")[2].IsAds);
    TapItem("top", top);
    player.Until("ad.close");
    const Ref<CustomManager> screen = CustomManager::Instance();
    screen->SaveCallback(CallbackResult::SUCCESS);
    EXPECT_EQ(Worn().GetPartData("top"), top) << "the save takes the item's ad over";
    // Clicked directly, past the ad. With the save already holding the pending ad, this item is
    // worn without waiting.
    Cell("top", later).OnClick();
    EXPECT_EQ(Worn().GetPartData("top"), later);
    // Taken as text now, because the doll is gone when the slot is compared.
    const std::string worn = Worn().ToJson().Dump();

    player.Tap("ad.close");
    RunSeconds(1);
    EXPECT_FALSE(screen) << "left within a second of the ad's close";
    EXPECT_EQ(CharacterSlotData::CharacterDatas().at(CustomManager::CustomIndex()).ToJson().Dump(), worn);
    EXPECT_THAT(player.Store("CharacterSlot").value_or(""), testing::HasSubstr(std::to_string(later)));
}

TEST_F(CustomScreenWithAds, ATapWhileTheSavesAdIsPendingDoesNotTakeItsPlace) {
    Count();
    Count();
    Confirm("custom.save");
    player.Until("ad.close");
    // A tap that replaced the pending action would leave the save without its ending, and the
    // screen would still be there below.
    List().CellAt(3)->GetComponent<PartButton>()->OnClick();
    player.Tap("ad.close");
    RunSeconds(2);
    EXPECT_FALSE(CustomManager::Instance());
}

}  // namespace
