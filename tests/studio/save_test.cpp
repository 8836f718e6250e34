/*
 * Plays through the studio as a user would and checks what is stored under "StudioData" and what
 * is drawn. A test either stores a canvas before Open, so that the restore has to cope with it, or
 * builds one by taps and then reads it back. Edits reach the store on deselecting, pausing or
 * leaving, so the tests do one of these, or call Save themselves, before they read. The last test
 * needs no open studio and works on the slot classes directly.
 */
#include "app/data/local_loader.h"
#include "studio/objects/character_image.h"
#include "studio/objects/speech_bubble.h"
#include "studio/objects/sticker.h"
#include "studio/save/studio_slots.h"
#include "studio_fixture.h"

namespace {

using namespace engine;
using namespace GameStudio;
using testing::ElementsAre;
using testing::ElementsAreArray;

using StudioSaving = StudioTest;

// From the back.
std::vector<int> StickersOnCanvas() {
    // Keeps the order in which FindObjectsOfType returns the stickers; the test of drawing orders
    // rests on it.
    std::vector<int> indices;
    for (const Sticker* sticker : FindObjectsOfType<Sticker>()) indices.push_back(sticker->Index());
    return indices;
}

// Pins the stored text character for character, first for an untouched canvas and then with one
// object of each kind. A renamed, moved or differently formatted field fails here.
TEST_F(StudioSaving, TheDocumentHasItsExactForm) {
    studio_setup::StoreDolls(1);
    Open();
    // Nothing has been placed, yet this tap is enough to get the canvas stored, with background 1
    // as its default.
    Deselect();
    // Both expectations end with this text, because the test never touches the three layers.
    const std::string layers =
        R"("backgroundImageData":{"index":1,"path":""},"topdecoImageData":{"index":0,"path":""},)"
        R"("patternImageData":{"index":0,"path":""}})";
    EXPECT_EQ(
        player.Store("StudioData"),
        R"({"studioObjectDataList":[],"characterImageDataList":[],"speechBubbleDataList":[],"frameDataList":[],)" +
            layers);

    // The order of placing matters below: doll, sticker, frame and bubble are numbers 0 to 3 in
    // the calls of placement.
    player.Tap("studio.doll");
    Choose("sticker", 2);
    player.Tap("selection.flip");
    ChoosePhoto("frame", 3, Photo());
    Place<SpeechBubble>("bubble", 4).SetColors({1, 0, 0.5F}, {0, 0.25F, 0});
    player.Tap("SpeechBubble");
    player.Type("Hi");
    Deselect();

    // Each new object lies 10 right of and below the last.
    const auto placement = [](int type, int index, int order, std::string_view scale) {
        // Doubled braces print as single ones. The bubble, with order 3, gets siblingIndex 7 and
        // position 651, 1074; the doll, with order 0, lies at 621, 1104, the middle of a 1242 by
        // 2208 screen.
        return Format(R"({{"studioObjectType":{},"index":{},"siblingIndex":{},"position":{{"x":{},"y":{}}},)"
                      R"("scale":{{{}}},"rotation":{{"x":0,"y":0,"z":0,"w":1}},)",
                      type, index, 4 + order, 621 + 10 * order, 1104 - 10 * order, scale);
    };
    // The bubble's second colour is expected in two fields, bubbleEnterTextColor and
    // bubbleTextColor.
    const std::string green = R"({"r":0,"g":0.25,"b":0,"a":1})", white = R"({"r":1,"g":1,"b":1,"a":1})";
    // Objects are grouped by kind, so the place in a list says nothing about the order between
    // kinds; siblingIndex alone carries it. The flip shows as the sticker's x scale of -1.
    EXPECT_EQ(player.Store("StudioData"),
              R"({"studioObjectDataList":[)" + placement(3, 2, 1, R"("x":-1,"y":1)") + R"("path":""}],)" +
                  R"("characterImageDataList":[)" + placement(5, 0, 0, R"("x":1.5,"y":1.5)") +
                  R"("characterPose":"","characterData":{"PartDataArray":)" +
                  ToJson(studio_setup::Outfit(0).PartDataArray).Dump() + R"(,"PartColorArray":[],"frontHairColor":)" +
                  white + R"(,"backHairColor":)" + white + R"(,"eyebrowColor":)" + white + "}}]," +
                  R"("speechBubbleDataList":[)" + placement(4, 4, 3, R"("x":2,"y":2)") +
                  R"("speechBubbleImageColor":{"r":1,"g":0,"b":0.5,"a":1},"bubbleEnterTextColor":)" + green +
                  R"(,"bubbleTextColor":)" + green + R"(,"bubbleText":"Hi"}],)" + R"("frameDataList":[)" +
                  placement(6, 3, 2, R"("x":1,"y":1)") + R"("path":")" + Photo() + R"("}],)" + layers);
}

// The fractional positions, mirrored objects, photos and long text are there because a value
// rounded or dropped on the way through the store would change pixels.
TEST_F(StudioSaving, AfterARestartTheCanvasIsTheSamePixelForPixel) {
    studio_setup::StoreDolls(2);
    Open();
    const Bitmap empty = BarePicture();
    ChoosePhoto("background", 0, Photo(600, 800));
    Choose("pattern", 2);
    Choose("topdeco", 1);
    player.Tap("studio.tab.dolls");
    player.Tap("studio.doll#1");
    player.Drag("selection.handle", Vector2(1003.3F, 801.7F));
    ChoosePhoto("frame", 1, Photo());
    DragSelectionTo({333.3F, 1377.7F});
    player.Tap("selection.back");
    ChoosePhoto("sticker", 0, Photo(300, 200));
    player.Tap("selection.flip");
    Choose("sticker", 2);
    DragSelectionTo({700.1F, 1000.9F});
    Choose("bubble", 3);
    DragSelectionTo({800, 1400});
    player.Tap("SpeechBubble");
    player.Type("A text so long that the bubble has to grow round it, 안녕!");
    player.Tap("bubble.color#8");
    player.Tap("selection.flip");
    player.Drag("selection.handle", Vector2(1100, 1300));
    const Bitmap before = BarePicture();
    // Without this, two pictures that both lacked the objects would compare equal and the test
    // would prove nothing.
    ASSERT_FALSE(before == empty);

    Reopen();
    EXPECT_TRUE(BarePicture() == before);
    // The bubble was being edited before the restart, but a selection does not come back with the
    // canvas.
    EXPECT_FALSE(Selected());
}

TEST_F(StudioSaving, EditsAreSavedOnPausingAndOnLeaving) {
    Open();
    Choose("sticker", 2);
    // Placing an object writes nothing by itself; the sticker first reaches the store when the app
    // goes away.
    EXPECT_FALSE(player.Store("StudioData"));
    player.Away(1);
    EXPECT_EQ(Stored().studioObjectDataList.size(), 1);

    // A move rather than a new object: its position tells the save on leaving from the earlier one
    // on pausing.
    DragSelectionTo({300, 1200});
    player.Tap("studio.tab.dolls");
    player.Tap("studio.add_doll");
    player.Until("custom.save");
    EXPECT_EQ(Stored().studioObjectDataList.at(0).position, Vector2(300, 1200));
}

TEST_F(StudioSaving, ASaveDuringTheRestoreLosesNoDollAndNoEdit) {
    studio_setup::StoreDolls(3);
    studio_setup::StoreCanvas(studio_setup::FullCanvas(Photo(80, 60)));
    // Loads the scene directly, since Open would return only after the restore. A failed
    // ASSERT_TRUE leaves just this lambda, not the test.
    const auto openUntilFirstDoll = [this] {
        player.Until([] { return IsShown("title.studio"); }, "the title");
        SceneManager::LoadScene("Studio");
        player.Until([] { return IsShown("CharacterImage"); }, "a doll");
        ASSERT_TRUE(Studio().StudioSave().IsRestoring());
    };
    openUntilFirstDoll();
    // Closing the app halfway must not replace the 20 stored dolls with the few that are already
    // back.
    Restart();
    EXPECT_EQ(Stored().characterImageDataList.size(), 20);

    openUntilFirstDoll();
    // FullCanvas stores pattern 3, so finding 5 at the end shows that the restore did not undo
    // this edit.
    Studio().Pattern().SetPattern(5);
    Studio().StudioSave().Save();
    // Checked at once, while dolls are still to come, and again after two seconds, when later
    // saves could have dropped some.
    EXPECT_EQ(Stored().characterImageDataList.size(), 20);
    player.Wait(2);
    EXPECT_EQ(Stored().characterImageDataList.size(), 20);
    EXPECT_EQ(Stored().patternImageData->index, 5);
}

// Runs all 24 orders of four stickers, once with neighbouring sibling indices and once with gaps.
// The records always stand in the list as 1 to 4, so only siblingIndex can bring the order back.
TEST_F(StudioSaving, EveryDrawingOrderComesBackAlsoWithGaps) {
    Open();
    for (const int gap : {1, 3}) {
        // Has to start sorted: next_permutation reports the end when it wraps round to the sorted
        // order.
        std::vector<int> order{1, 2, 3, 4};
        do {
            StudioSaveData canvas;
            for (int index = 1; index <= 4; ++index) {
                const int rank = static_cast<int>(std::ranges::find(order, index) - order.begin());
                // For the order 2, 1, 3, 4 and a gap of 3, sticker 2 has rank 0 and gets 6, and
                // sticker 1 has rank 1 and gets 9. With a gap of 1 they get 4 and 5.
                canvas.studioObjectDataList.push_back(StickerRecord(index, 3 + gap * (rank + 1)));
            }
            Studio().StudioSave().SetData(canvas);
            RunFrames(2);
            EXPECT_THAT(StickersOnCanvas(), ElementsAreArray(order));
        } while (std::ranges::next_permutation(order).found);
    }
}

// The text breaks off inside a key. The tap on empty space then stores a fresh canvas over it, so
// the copy under the other key is all that remains of the user's work.
TEST_F(StudioSaving, AnUnreadableDocumentIsKeptAside) {
    const std::string damaged = R"({"studioObjectDataList":[{"ind)";
    LocalLoader::Instance().SetStr("StudioData", damaged);
    Open();
    Deselect();
    EXPECT_EQ(player.Store("StudioData_unreadable"), damaged);
    EXPECT_EQ(Stored().backgroundImageData->index, 1);
}

TEST_F(StudioSaving, SurplusRecordsUnknownItemsAndMissingPhotosDoNoHarm) {
    StudioSaveData canvas;
    // 70 stickers and 25 dolls are more than the 60 and 20 with which FullCanvas fills the pools.
    canvas.studioObjectDataList.assign(70, StickerRecord(2, 4));
    canvas.studioObjectDataList[0].index = 9999;
    canvas.studioObjectDataList[1].index = 0;
    canvas.studioObjectDataList[1].path = folder / "gone.png";
    canvas.characterImageDataList.resize(25);
    canvas.speechBubbleDataList.emplace_back().index = 9999;
    canvas.frameDataList.emplace_back().path = folder / "gone.png";
    canvas.backgroundImageData = {0, folder / "gone.png"};
    studio_setup::StoreCanvas(canvas);
    Open();
    Deselect();

    const StudioSaveData stored = Stored();
    EXPECT_EQ(stored.studioObjectDataList.size(), 59);
    EXPECT_EQ(stored.characterImageDataList.size(), 20);
    EXPECT_TRUE(stored.frameDataList.empty());
    // The path of the lost background photo stays in the store, although a built-in background is
    // shown in its place.
    EXPECT_EQ(stored.backgroundImageData->path, folder / "gone.png");
    EXPECT_EQ(Studio().StudioBackground().BGImage().GetSprite()->Name(), "studio_background_1");
}

// Resets the slot from which the doll was placed. Going to the editor and back also takes the
// canvas through a save and a restore, so the doll's own copy of the outfit must survive both.
TEST_F(StudioSaving, APlacedDollKeepsItsOutfitWhenItsSlotIsEdited) {
    studio_setup::StoreDolls(1);
    Open();
    player.Tap("studio.doll");
    player.Tap("studio.doll.edit");
    player.Tap("custom.reset");
    player.Tap("popup.yes");
    player.Tap("custom.save");
    player.Tap("popup.yes");
    studio_setup::AwaitRestore(player);
    EXPECT_EQ(Await<CharacterImage>("CharacterImage").CharacterData().PartDataArray,
              studio_setup::Outfit(0).PartDataArray);
}

TEST_F(StudioSaving, ASlotHoldsAPreviewAThirdOfTheScreen) {
    // Neither side divides by three: 1081 / 3 and 1921 / 3 are cut to 360 and 640.
    UseHandset({.screen = {1081, 1921}});
    Bitmap ramp(2, 1);
    ramp.pixels = {{0, 0, 0, 255}, {200, 0, 0, 255}};
    const StudioSlotData slot({}, Texture(ramp));
    const Bitmap preview = slot.ByteToTexture2D()->Pixels();
    ASSERT_EQ(Vector2(preview.width, preview.height), Vector2(360, 640));
    // The two pixels are stretched over 360 columns. Column 90 falls at 90 * 2 / 360 = 0.5,
    // halfway between red 0 and red 200, which gives 100; the last column has nothing further
    // right to blend with and stays 200.
    EXPECT_THAT((std::vector<int>{preview.At(0, 9).r, preview.At(90, 9).r, preview.At(359, 9).r}),
                ElementsAre(0, 100, 200));

    StudioSlotDataContainer slots;
    int changes = 0;
    slots.OnSlotChangedEvent.Add(Owner::None(), [&changes] { ++changes; });
    slots.SetSlotData(slot, 0);
    // Slot 0 is taken, so this fills slot 1. Removing slot 0 afterwards leaves slot 1 where it is.
    slots.AddSlot(slot);
    slots.RemoveSlot(0);
    EXPECT_TRUE(!slots.studioSlotDatas[0] && slots.studioSlotDatas[1]);
    EXPECT_THROW(slots.RemoveSlot(20), std::out_of_range);
    // One event each for setting, adding and removing; the call that throws raises none.
    EXPECT_EQ(changes, 3);
}

}  // namespace
