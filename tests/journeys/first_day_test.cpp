/*
 * Plays a whole first day through the game's own screens: consent, dressing a doll, composing a
 * picture, saving and sharing it, then a restart. The pictures are compared as pixels and the
 * outfit in its serialized form, so both what is drawn and what is stored must survive. Each step
 * starts from the screen the one before it left open, so their order matters.
 */
#include <gmock/gmock.h>

#include "dressup/custom/custom_manager.h"
#include "dressup/doll/character_slot_data.h"
#include "engine/base/files.h"
#include "engine/base/serializer.h"
#include "engine/render/bitmap.h"
#include "engine/ui/text.h"
#include "support/journey.h"

namespace {
using namespace engine;

// In screen pixels, all inside the square picture.
constexpr Vector2 kDollPlace{250, 1250}, kStickerPlace{900, 980}, kBubblePlace{820, 1680};
// The square is 1242 pixels high around the height 1392, so its lower edge is at 771. The doll's
// place at 1250 is then row 479 of the picture.
constexpr int kSquareBottom = 1392 - 1242 / 2;

// Two drawings of one picture may round a few edges differently.
bool LookAlike(const Bitmap& first, const Bitmap& second) {
    // The differences in red, green and blue are added up for each pixel: 4 in each makes 12 and
    // passes, 5 in each makes 15 and fails. Pictures of different sizes are never alike.
    return std::ranges::equal(first.pixels, second.pixels, [](Color32 a, Color32 b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 12;
    });
}

class FirstDay : public Journey {
protected:
    // Any tap may bring an ad.
    void Tap(const drive::Point& point) {
        player.Tap(point);
        // Gives an ad time to appear before looking for it. The second wait lets the screen settle
        // after the ad has closed.
        RunSeconds(0.5);
        if (IsShown("ad.close")) player.Tap("ad.close");
        RunSeconds(0.5);
    }

    // Returns the outfit as it is stored.
    std::string DressADoll() {
        Tap("studio.add_doll");
        for (const std::string category : {"hair_front", "face", "onepiece"}) {
            Tap("custom.category." + category);
            // Comparing the outfit before and after each tap shows that the part was really put
            // on, not just tapped.
            const std::string before = Worn();
            Tap("custom.part#1");
            EXPECT_NE(Worn(), before) << category;
        }
        std::string outfit = Worn();
        Tap("custom.save");
        Tap("popup.yes");
        return outfit;
    }

    void ComposeAPicture() {
        Tap("studio.tab.dolls");
        Tap("studio.doll");
        player.Drag("canvas.doll", kDollPlace);
        Tap("studio.tab.sticker");
        Tap("studio.item#2");  // a still one, so that pictures can be compared
        player.Drag("canvas.sticker", kStickerPlace);
        player.Drag("selection.handle", kStickerPlace + Vector2(220, -60));
        Tap("studio.tab.bubble");
        Tap("studio.item#1");
        player.Drag("canvas.bubble", kBubblePlace);
        Tap("canvas.bubble");
        player.Type("Hello!");
    }

    // The one that the shutter adds to the album.
    Bitmap TakeAPicture() {
        // The new picture is found by comparing the album before and after, so neither its name
        // nor its place in the list matters.
        const auto album = [this] { return phone.gallery->ImagePaths(Gallery::Volume::External); };
        const auto before = album();
        Tap("studio.camera");
        Tap("capture.square");
        Tap("capture.shutter");
        auto added = album();
        std::erase_if(added, [&before](const std::string& path) { return std::ranges::count(before, path) > 0; });
        EXPECT_EQ(added.size(), 1);
        // If nothing was added, at() throws and ends the test here.
        return Load(added.at(0));
    }

    static std::string Worn() { return Serialize(CustomManager::Instance()->TargetCharacter().CharacterData()); }
    static Bitmap Load(const std::string& path) { return DecodePicture(files::Read(path).value()).value(); }
};

TEST_F(FirstDay, FromConsentToASharedPictureThatIsStillThereAfterARestart) {
    Tap("consent.agree_all");
    Tap("title.studio");
    const std::string outfit = DressADoll();
    Tap("studio.tab.background");
    Tap("studio.item#2");
    // The same background with nothing on it, to compare the composed picture with.
    const Bitmap empty = TakeAPicture();
    Tap("capture.close");

    ComposeAPicture();
    const Bitmap saved = TakeAPicture();
    ASSERT_EQ(Vector2Int(saved.width, saved.height), Vector2Int(1242, 1242));
    for (const Vector2Int place : {kDollPlace, kStickerPlace, kBubblePlace})
        EXPECT_NE(saved.At(place.x, place.y - kSquareBottom), empty.At(place.x, place.y - kSquareBottom)) << place.x;
    // This corner is away from all three things, so the background there must be unchanged.
    EXPECT_EQ(saved.At(1230, 10), empty.At(1230, 10));

    Tap("capture.share");
    ASSERT_EQ(phone.sharing->requests.size(), 1);
    EXPECT_TRUE(LookAlike(Load(phone.sharing->requests[0].file), saved));
    Tap("share.close");

    Restart();
    // Waiting for the title first gives the next check its meaning: before any screen is up, the
    // consent would be missing anyway.
    player.Until("title.studio");
    EXPECT_FALSE(IsShown("consent.agree_all"));
    Tap("title.studio");
    player.Until("canvas.doll");
    EXPECT_EQ(Await<Text>("canvas.bubble").GetText(), "Hello!");
    ASSERT_EQ(CharacterSlotData::CharacterDatas().size(), 1);
    EXPECT_EQ(Serialize(CharacterSlotData::CharacterDatas()[0]), outfit);
    // Taking the picture anew draws it from what was stored, so the places of the doll, sticker
    // and bubble are checked too.
    EXPECT_TRUE(LookAlike(TakeAPicture(), saved));
}

}  // namespace
