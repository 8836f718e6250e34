/*
 * Plays the shop by tapping named controls, from the consent screen through the studio, and
 * compares what is shown with the product rows. Tests call Enter first, which leaves the shop open
 * on package 0; the arrows then move through three packages in a ring. ExpectPackage checks the
 * whole front view of one package, while InkIn measures drawn pixels in the detail view. Most taps
 * go through the fixture's own Tap, which gives the screen half a second to settle.
 */
#include <gmock/gmock.h>

#include "app/data/custom_counter.h"
#include "app/language/language_manager.h"
#include "app/statics/data_base.h"
#include "engine/render/bitmap.h"
#include "engine/render/read_back.h"
#include "engine/scene/scene.h"
#include "shop/product_manager.h"
#include "shop/shop.h"
#include "support/journey.h"
#include "support/text_faults.h"

namespace {
using namespace engine;
using testing::ElementsAre;

// The position is the package's order, so wizard is 0, school 1 and fairy 2. The names also build
// product keys, sprite names and text keys; a new order in the data must be followed here.
constexpr const char* kThemes[] = {"wizard", "school", "fairy"};

class ShopScreen : public Journey {
protected:
    void Enter() {
        player.Tap("consent.agree_all");
        player.Tap("title.studio");
        Tap("studio.shop");
    }
    // Hides the player's own tap. Use player.Tap where the next step waits for its result itself.
    void Tap(const std::string& target) {
        player.Tap(target);
        RunSeconds(0.5);
    }
    // Looked up afresh on each call and dereferenced unchecked, so the shop must exist.
    static ProductManager& Manager() { return *FindObjectOfType<ProductManager>(); }
    static Image& Slot(int slot) { return *Manager().detailContentPool->pool.at(slot)->ItemImage(); }

    // Each object of that name must carry an Image with a sprite, or this dereferences null.
    static std::vector<std::string> SpritesOf(std::string_view name) {
        std::vector<std::string> names;
        for (GameObject* object : drive::FindAll(name))
            names.push_back(object->GetComponent<Image>()->GetSprite()->Name());
        return names;
    }

    // The order must be from 0 to 2, as it indexes both the themes and the dots. For order 1 the
    // dots read off, on, off.
    static void ExpectPackage(int order) {
        const std::string theme = kThemes[order];
        SCOPED_TRACE(theme);
        std::vector<std::string> dots(kPackageCount, "shop_slide_off");
        dots[order] = "shop_slide_on";
        EXPECT_EQ(SpritesOf("shop.dot"), dots);
        EXPECT_THAT(SpritesOf("shop.thumbnail"), ElementsAre("shop_thumbnail_" + theme));
        const ProductData& row = *ProductLoader::Instance().GetShopSetting().GetProductData(theme);
        EXPECT_EQ(Manager().upperContainer->upperImage->GetColor(), row.UpperImageColor);
        EXPECT_EQ(Manager().outlineContainer->outlineImage->GetColor(), row.OutlineImageColr);
        EXPECT_TRUE(IsShown("shop.owned") && IsShown("shop.sold_out") && !IsShown("shop.get"));
    }
};

// Shared edges count as inside.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

// The bounds of what is drawn on a slot's plain ground, in fractions of the slot.
Rect InkIn(const Bitmap& screen, const Rect& slot) {
    // A margin of an eighteenth of the slot's width is left out on each side, so that the slot's
    // rim is not taken for ink.
    const Rect searched = slot.Inset({slot.width / 18, slot.width / 18, slot.width / 18, slot.width / 18});
    // The ground colour is read four pixels in from the left edge at half height; a picture
    // reaching that point would spoil the measure.
    const Color32 ground = screen.At(static_cast<int>(slot.x) + 4, static_cast<int>(slot.Center().y));
    // Starts with the corners swapped, so the first inked pixel sets both. If nothing is drawn
    // they stay swapped.
    Vector2 min = slot.Max(), max = slot.Min();
    for (int y = static_cast<int>(searched.y); y < static_cast<int>(searched.Max().y); ++y) {
        for (int x = static_cast<int>(searched.x); x < static_cast<int>(searched.Max().x); ++x) {
            if (screen.At(x, y) == ground) continue;
            min = glm::min(min, Vector2(x, y));
            // A pixel covers the space up to the next one, hence + 1: a single inked pixel
            // measures 1 by 1, not 0.
            max = glm::max(max, Vector2(x + 1, y + 1));
        }
    }
    // In a slot from 100 to 300, ink from 150 to 250 gives 0.25 to 0.75, with its centre at 0.5.
    return Rect::FromCorners((min - slot.Min()) / slot.Size(), (max - slot.Min()) / slot.Size());
}

TEST_F(ShopScreen, TheArrowsGoRoundBothWaysAndThePlaceOutlastsClosing) {
    Enter();
    ExpectPackage(0);
    // Back from 0 wraps to 2, and on from 2 wraps to 0.
    for (const auto& [arrow, order] : {std::pair{"shop.previous", 2}, {"shop.next", 0}, {"shop.next", 1}}) {
        Tap(arrow);
        ExpectPackage(order);
    }
    Log::SetFilter(LogType::Log);
    // The nearest orders outside 0 to 2. Each must be logged and leave package 1 as it was, down
    // to the place of a slot's image.
    for (const int order : {3, -1}) {
        Manager().SetPackage(order);
        Manager().detailContentPool->GetPool(order);
        EXPECT_TRUE(Logged("order 에러! 현재 order : " + std::to_string(order)));
        ExpectPackage(1);
        EXPECT_EQ(Slot(13).GetTransform().AnchoredPosition(), Vector2(12, 174));
    }
    Tap("shop.exit");
    EXPECT_FALSE(IsShown("shop.panel"));
    Tap("studio.shop");
    ExpectPackage(1);
}

TEST_F(ShopScreen, EveryItemFillsTheMiddleOfItsSlot) {
    Enter();
    RunSeconds(3);  // the consent notice goes
    Tap("shop.details");
    EXPECT_FALSE(IsShown("shop.thumbnail"));
    // The shop opens on package 0, so three steps forward show 1, 2 and then 0 again.
    for (const int order : {1, 2, 0}) {
        Tap("shop.next");
        const Bitmap screen = ReadDisplay();
        const auto slots = drive::FindAll("shop.slot");
        // Must stop the test on a mismatch, since the loop below indexes all twenty.
        ASSERT_EQ(slots.size(), 20U);
        for (int slot = 0; slot < 20; ++slot) {
            SCOPED_TRACE(Slot(slot).GetSprite()->Name());
            // Pairs the found slot with the pool's slot of the same number, so both lists must run
            // in the same order.
            const Rect ink = InkIn(screen, slots[slot]->GetTransform().WorldBounds());
            EXPECT_LT(glm::distance(ink.Center(), Vector2(0.5F)), 0.07F);
            // The longer side decides, so a long thin item passes as well as a square one.
            EXPECT_THAT(std::max(ink.width, ink.height), testing::AllOf(testing::Gt(0.65F), testing::Lt(0.87F)));
        }
        // Slot 18 is tinted in package 1 alone, and slot 19 is turned in package 0 alone, where
        // 325 degrees is 35 clockwise.
        EXPECT_EQ(Slot(18).GetColor() == Color::White(), order != 1);
        EXPECT_NEAR(Slot(19).GetTransform().LocalEulerAngles().z, order == 0 ? 325 : 0, 0.01);
    }
    Tap("shop.details");
    ExpectPackage(0);
    EXPECT_FALSE(IsShown("shop.slot"));
}

// Korean and English have pictures of their own; the other languages' titles are drawn in their style from the text
// table.
TEST_F(ShopScreen, ItReopensInEachLanguageWithTextsThatFitAndATitlePictureOfItsOwn) {
    UseHandset({.screen = {1080, 1920}});
    Enter();
    ForEachEnumerator<LanguageType>([&](std::string_view name, LanguageType language) {
        SCOPED_TRACE(name);
        // The shop is open at the start of each round, so it is closed first and the language
        // changes while it is shut.
        Tap("shop.exit");
        LanguageManager::OnChangedLanguage(language);
        Tap("studio.shop");
        for (const std::string theme : kThemes) {
            EXPECT_THAT(SpritesOf("shop.title"), ElementsAre("shop_title_" + theme + "_" + std::string(name)));
            const Rect shown = Await<Image>("shop.title").GetTransform().WorldBounds();
            EXPECT_TRUE(Inside(shown, Manager().upperContainer->upperImage->GetTransform().WorldBounds()));

            const std::string contents = Await<Text>("shop.contents").GetText();
            EXPECT_EQ(contents, LanguageManager::TranslateLanguage(theme + "_contents"));
            EXPECT_EQ(contents.find('\n'), std::string::npos) << "the title is not said again";
            EXPECT_THAT(TextFaults(), testing::IsEmpty());
            Tap("shop.details");
            // Three steps per language lead back to wizard, and since closing keeps the place, the
            // next language starts there too.
            Tap("shop.next");
        }
    });
}

// The title is looked up by the package's key in every language, so a package that has no picture for it shows none,
// says so the first time, and the rest of the shop goes on.
TEST_F(ShopScreen, APackageWithoutATitlePictureShowsNoneAndSaysSoOnce) {
    Enter();
    Log::SetFilter(LogType::Log);
    // Only the key changes; the thumbnail's name is a field of its own in the row, so the school
    // picture still shows.
    ProductLoader::Instance().GetShopSetting().GetProductData("school")->productKey = "pirate";
    // Each round passes pirate, fairy and wizard. The second visit to pirate proves that the
    // warning is not repeated.
    for (int round = 0; round < 2; ++round) {
        Tap("shop.next");
        EXPECT_FALSE(IsShown("shop.title"));
        EXPECT_THAT(SpritesOf("shop.thumbnail"), ElementsAre("shop_thumbnail_school"));
        Tap("shop.next");
        EXPECT_THAT(SpritesOf("shop.title"), ElementsAre("shop_title_fairy_english"));
        Tap("shop.next");
    }
    EXPECT_EQ(std::ranges::count_if(log,
                                    [](const LogLine& line) {
                                        return line.type == LogType::Warning &&
                                               line.message.find("Shop/shop_title_pirate_english") != std::string::npos;
                                    }),
              1);
}

TEST_F(ShopScreen, ItsImageKeepsItsDistanceFromTheCornerInPixels) {
    UseHandset({.screen = {1080, 1920}});
    Enter();
    const Transform& image = FindObjectOfType<Shop>()->ShopImage()->GetTransform();
    EXPECT_EQ(image.LocalPosition(), Vector3(-432, 677, 0));
    // The local position counts from the centre: 540 - 432 = 108 from the left, and 960 + 677 =
    // 1637, which is 283 below the top.
    EXPECT_LT(glm::distance(image.WorldBounds().Center(), Vector2(108, 1920 - 283)), 0.01F);
}

TEST_F(ShopScreen, LeavingTakesItsChanceOfAnAdOnceADollIsSavedAndClosesAtOnce) {
    Enter();
    // These settings hold for both exits below, so the saved doll is all that differs between
    // them.
    Varnolt::Statics::DataBase::Parse<Varnolt::Statics::RemoteConfig>(R"([{"key":"string"},
        {"key":"IS_INTERVAL","value":"0"}, {"key":"IS_N_SECSHOW","value":"1;100"}, {"key":"IS_N_LIM_C","value":"1"},
        {"key":"IS_P_EXIT_S","value":"100"}])");
    Tap("shop.exit");
    RunSeconds(6);
    EXPECT_FALSE(IsShown("ad.close"));

    Quillon::Data::User::Instance()->AddCustomCompleteCount();
    Tap("studio.shop");
    // Tapped without the fixture's pause, as Until does the waiting. The panel must already be
    // gone while the ad is still up.
    player.Tap("shop.exit");
    player.Until("ad.close");
    EXPECT_FALSE(IsShown("shop.panel"));
    player.Tap("ad.close");
    player.Until("studio.shop");
}

}  // namespace
