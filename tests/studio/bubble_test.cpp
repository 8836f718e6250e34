/*
 * Types into speech bubbles in a running studio and measures how bubble and letters adapt. A
 * bubble first grows with its text, and once it is as wide as the picture the letters shrink
 * instead. Fit takes the measurements of one moment, so a new one is made after each change and
 * old ones serve for comparison. The later tests also store, reopen and save again, to show that
 * the text survives and that the same fit comes back.
 */
#include "app/data/local_loader.h"
#include "engine/assets/resources.h"
#include "engine/platform/application.h"
#include "studio/objects/speech_bubble.h"
#include "studio_fixture.h"

namespace {

using namespace engine;
using namespace GameStudio;

constexpr std::string_view kSentence =
    "Once upon a time a little fox found a rainbow ribbon in the snow and tied it in a bow on her tail";
// Letters this size in the picture are the least that still read well on a phone.
constexpr float kReadable = 32;

class StudioBubbles : public StudioTest {
protected:
    // Every bubble that the item menu offers.
    std::vector<int> Bubbles() {
        player.Tap("studio.tab.bubble");
        player.Wait(0.5);
        std::vector<int> indices;
        // Read from the menu's cells, so the tab must be open and settled first.
        for (const GameObject* cell : drive::FindAll("studio.item"))
            indices.push_back(cell->GetComponent<StudioObjectButton>()->Index());
        return indices;
    }
    // Leaves the bubble selected with its text in place, which is why callers can tap
    // "selection.delete" directly afterwards. The reference is of no use once the bubble is
    // deleted or the studio reopened.
    SpeechBubble& Typed(int index, std::string_view text) {
        auto& bubble = Place<SpeechBubble>("bubble", index);
        player.Tap(Middle(bubble));
        player.Type(text);
        return bubble;
    }
};

// How a bubble holds its text.
struct Fit {
    // The factor is the bubble's width against its sprite's own, and the aspect is 1 while the
    // proportions hold. A 200 by 100 sprite drawn at 300 by 150 gives 1.5 and 150 / 100 / 1.5 = 1.
    float factor = 0, aspect = 0;
    Vector2 room, used;  // the bubble's inner area at its present size, and the text's
    float width = 0;     // of the bubble in the picture
    float fontSize = 0;
    float letters = 0;  // the font size in the picture

    explicit Fit(SpeechBubble& bubble) {
        const Sprite& sprite = *bubble.BubbleImage().GetSprite();
        const Transform& picture = bubble.BubbleImage().GetTransform();
        factor = picture.Size().x / sprite.Size().x;
        aspect = picture.Size().y / sprite.Size().y / factor;
        // The border is taken off at the sprite's own size and the rest scaled: 200 wide with
        // borders of 20 leaves 160, or 240 at factor 1.5.
        room = Rect::FromCorners({}, sprite.Size()).Inset(sprite.Border()).Size() * factor;
        used = bubble.ShowText().RenderedSize();
        // The scale's sign is dropped, so a mirrored bubble still has a positive width.
        width = picture.Size().x * std::abs(picture.LossyScale().x);
        // The size the text is really drawn at, which falls below FontSize() when the letters have
        // been shrunk to fit.
        fontSize = bubble.ShowText().RenderedFontSize();
        const Transform& letterBox = bubble.ShowText().GetTransform();
        letters = fontSize * std::abs(letterBox.LossyScale().y);
        const Vector2 drawn = used * glm::abs(Vector2(letterBox.LossyScale()));
        // Half the drawn size to each side of the centre. Rotation is not counted, so this holds
        // for upright bubbles only.
        text = Rect::FromCorners(Vector2(letterBox.Position()) - drawn / 2.0F,
                                 Vector2(letterBox.Position()) + drawn / 2.0F);
    }
    // Both sizes are in the bubble's own units, before its scale, with 0.2 allowed for rounding.
    bool Within() const { return used.x <= room.x + 0.2F && used.y <= room.y + 0.2F; }
    // The letters, which are centred in their rectangle, in the picture.
    Rect text;
    // The picture runs from 0 to the screen's size, with half a pixel allowed on each side.
    bool TextInPicture() const {
        return text.x >= -0.5F && text.y >= -0.5F && text.Max().x <= Screen::Size().x + 0.5F &&
               text.Max().y <= Screen::Size().y + 0.5F;
    }
    // No smaller bubble would hold the text: it reaches across the bubble or from its top to its bottom.
    bool Tight() const { return std::max(used.x / room.x, used.y / room.y) > 0.99F; }
};

// Lets a failed check print the whole measurement.
std::ostream& operator<<(std::ostream& out, const Fit& fit) {
    return out << Format("factor {} room {}x{} text {}x{} width {} letters {} text from {},{} to {},{}", fit.factor,
                         fit.room.x, fit.room.y, fit.used.x, fit.used.y, fit.width, fit.letters, fit.text.x, fit.text.y,
                         fit.text.Max().x, fit.text.Max().y);
}

TEST_F(StudioBubbles, ALongLineFillsEveryShapeOfBubbleAndAShortWordKeepsItSmall) {
    // None is locked.
    Resources::OverrideText("Setting/StudioAds", R"({"studioAdsDatas": []})");
    // Opened after the lock table is replaced, so that the menu is built without locks.
    Open();
    const std::vector<int> bubbles = Bubbles();
    ASSERT_GE(bubbles.size(), 12);
    for (const int index : bubbles) {
        SCOPED_TRACE(Format("bubble {}", index));
        auto& bubble = Typed(index, "Once");
        // Measured with only the short word in, to compare with the letters of the full sentence
        // below.
        const float letters = Fit(bubble).letters;
        // A short word leaves the sprite at exactly its own size.
        EXPECT_EQ(Fit(bubble).factor, 1);
        // The first four characters, "Once", are already in the field; typing the rest completes
        // the sentence.
        player.Type(kSentence.substr(4));
        ASSERT_EQ(bubble.ShowText().GetText(), kSentence);

        const Fit fit(bubble);
        EXPECT_GT(fit.factor, 1) << fit;
        EXPECT_NEAR(fit.aspect, 1, 1e-4);
        EXPECT_TRUE(fit.Within()) << fit;
        EXPECT_TRUE(fit.Tight()) << fit;
        EXPECT_GT(fit.used.x, 0.75F * fit.room.x) << fit;
        EXPECT_LE(fit.width, Screen::Size().x) << fit;
        // Exactly equal: at this length the bubble does all the growing and the letters keep their
        // size.
        EXPECT_EQ(fit.letters, letters) << fit;
        player.Tap("selection.delete");
    }
}

TEST_F(StudioBubbles, PastThePicturesWidthTheLettersGetSmallerButStayReadableAtAnyScale) {
    std::string wide, faces;
    for (int i = 0; i < 25; ++i) wide += "WOW ";
    // At the largest scale these are too many even for a bubble as large as the picture, at full size.
    for (int i = 0; i < 100; ++i) faces += "😀";
    Open();
    // As the player made it before typing; 5 is the most that the handle gives.
    for (const auto& [scale, text] : {std::pair(SpeechBubble::kPlacedScale, wide), std::pair(3.5F, wide),
                                      std::pair(5.0F, wide), std::pair(5.0F, faces)}) {
        SCOPED_TRACE(Format("at {}: {}", scale, text.substr(0, 8)));
        auto& bubble = Place<SpeechBubble>("bubble", 4);
        bubble.GetTransform().SetLocalScale(Vector3(scale));
        // Both are read before typing, since the text changes them.
        const float full = bubble.ShowText().FontSize(), empty = Fit(bubble).width;
        player.Tap(Middle(bubble));
        player.Type(text);

        const Fit fit(bubble);
        EXPECT_TRUE(fit.Within()) << fit;
        EXPECT_TRUE(fit.Tight()) << fit;
        EXPECT_TRUE(fit.TextInPicture()) << fit;
        EXPECT_LT(fit.fontSize, full) << fit;
        // A bubble scaled beyond the picture while empty may keep that width but not grow further;
        // a smaller one must stop at the picture's width.
        EXPECT_LE(fit.width, std::max(Screen::Size().x, empty) + 0.01F) << fit;
        EXPECT_GE(fit.letters, kReadable - 0.01F) << fit;
        player.Tap("selection.delete");
    }
}

TEST_F(StudioBubbles, ABubbleEnlargedBeforeWritingKeepsItsTextInsideItAndThePictureAfterARestart) {
    Open();
    auto& bubble = Place<SpeechBubble>("bubble", 4);
    // Moved aside, its corner handle pulled along the diagonal to the picture's edge, and moved back.
    const Vector2 middle = Middle(bubble), aside = middle - Vector2(300, 0);
    // From the middle, a handle pulled to the edge would give a bubble about as wide as the
    // picture. From 300 further left it can become wider.
    DragSelectionTo(aside);
    // Read after the move, because the handle travels with the bubble.
    const Vector2 corner = Middle(*Studio().StudioObjectScaler().handle);
    // Stretches the line from centre to handle until it ends one pixel inside the right edge. With
    // a width of 1242, a centre at 321 and a handle at 421, the factor is 920 / 100 = 9.2 and the
    // end 1241. Keeping the direction means the pull scales without turning, as the check below
    // confirms.
    player.Drag(corner, aside + (corner - aside) * ((Screen::Size().x - 1 - aside.x) / (corner.x - aside.x)));
    DragSelectionTo(middle);
    ASSERT_EQ(bubble.GetTransform().EulerAngles().z, 0);
    const float empty = Fit(bubble).width;
    ASSERT_GT(empty, Screen::Size().x);
    player.Tap(middle);
    player.Type(kSentence);
    ASSERT_EQ(bubble.ShowText().GetText(), kSentence);
    const Fit typed(bubble);
    EXPECT_TRUE(typed.Within()) << typed;
    EXPECT_TRUE(typed.TextInPicture()) << typed;
    // Writing must not widen a bubble that already exceeds the picture.
    EXPECT_LE(typed.width, empty + 0.5F) << typed;
    EXPECT_GE(typed.letters, kReadable - 0.01F) << typed;

    Deselect();
    Reopen();
    player.Wait(0.1);
    // Found anew, as the earlier reference belongs to the studio before the restart.
    const auto bubbles = FindObjectsOfType<SpeechBubble>();
    ASSERT_EQ(bubbles.size(), 1);
    const Fit restored(*bubbles[0]);
    // Equal without tolerance: fitting the stored text again must arrive at the very same result.
    EXPECT_EQ(restored.factor, typed.factor) << restored;
    EXPECT_EQ(restored.fontSize, typed.fontSize) << restored;
    EXPECT_EQ(restored.width, typed.width) << restored;
}

TEST_F(StudioBubbles, EmojiMarksAndEveryScriptStayWithinTheBubbleAndAreStoredAsTyped) {
    const auto times = [](std::string_view piece, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += piece;
        return text;
    };
    const std::string texts[] = {
        times("😀", 100),
        times("👨‍👩‍👧", 100),
        "a" + times("\u0301", 30),  // as many marks as a letter keeps
        "مرحبا بالعالم 123 abc สวัสดีชาวโลก שלום עולם",
        "ℍ𝕖𝕝𝕝𝕠 ﷺ ไทย עברית हिन्दी 한국어 日本語 Ελληνικά Русский ქართული "
        "😀👋🏽🇫🇷1️⃣❤️ "
        "\U0010FFFD",
    };
    Open();
    for (const int index : {4, 1}) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(Format("bubble {}: {}", index, text));
            auto& bubble = Typed(index, text);
            // The field must hold the input unchanged, even where the drawn letters have to
            // shrink.
            EXPECT_EQ(bubble.InputField().GetText(), text);
            const Fit fit(bubble);
            EXPECT_TRUE(fit.Within()) << fit;
            EXPECT_TRUE(fit.TextInPicture()) << fit;
            EXPECT_LE(fit.width, Screen::Size().x) << fit;
            // Smaller letters only in a bubble as wide as the picture.
            EXPECT_TRUE(fit.letters >= kReadable - 0.01F || fit.width > Screen::Size().x - 0.5F) << fit;
            // Nothing here saves explicitly; leaving the app is what brings the text into the
            // store.
            player.Away(1);
            EXPECT_EQ(Stored().speechBubbleDataList.at(0).bubbleText, text);
            // Keeps one bubble at a time, so that the next round finds its own at position 0.
            player.Tap("selection.delete");
        }
    }
}

TEST_F(StudioBubbles, WhatThePlayerTypedIsStoredAsItIsAndComesBackTheSameAfterARestart) {
    // Holds what trimming, markup or careless escaping would alter: spaces at both ends, tags,
    // quotes, braces, and a backslash followed by n, which is not a line break.
    const std::string typed =
        "  Hi 안녕 — Ünïcödé “quoted” & <b>not bold</b> {\"json\":1} \\n once upon a time, a fox  ";
    Open();
    auto& bubble = Typed(4, typed);
    // Made larger once the text is in, which fits it again.
    const Vector2 middle = Middle(bubble), corner = Middle(*Studio().StudioObjectScaler().handle);
    // Pulls the handle to one and a half times its distance from the centre, along the same line.
    player.Drag(corner, middle + (corner - middle) * 1.5F);
    ASSERT_GT(bubble.GetTransform().LocalScale().y, 2.5F);
    Deselect();
    player.Away(1);
    ASSERT_EQ(Stored().speechBubbleDataList.at(0).bubbleText, typed);
    // Measured after the enlargement and before the restart, so it records the fit that has to
    // come back.
    const Fit before(bubble);

    Reopen();
    player.Wait(0.1);
    const auto bubbles = FindObjectsOfType<SpeechBubble>();
    ASSERT_EQ(bubbles.size(), 1);
    EXPECT_EQ(bubbles[0]->ShowText().GetText(), typed);
    const Fit after(*bubbles[0]);
    EXPECT_EQ(after.factor, before.factor);
    EXPECT_EQ(after.letters, before.letters);
    // Saving what was just loaded shows that a second trip through the store changes nothing
    // either.
    Studio().StudioSave().Save();
    EXPECT_EQ(Stored().speechBubbleDataList.at(0).bubbleText, typed);
}

TEST_F(StudioBubbles, ADocumentStoredBeforeTheBubblesFittedTheirWidthLoadsAndFits) {
    // The order of the keys and the spelling of the numbers matter, since the last check compares
    // whole strings. The sentence goes in unescaped, which works because it has no quotes,
    // backslashes or control characters.
    const std::string document =
        R"({"studioObjectDataList":[],"characterImageDataList":[],"speechBubbleDataList":[)"
        R"({"studioObjectType":4,"index":4,"siblingIndex":4,"position":{"x":621,"y":1104},"scale":{"x":2,"y":2},)"
        R"("rotation":{"x":0,"y":0,"z":0,"w":1},"speechBubbleImageColor":{"r":1,"g":1,"b":1,"a":1},)"
        R"("bubbleEnterTextColor":{"r":0,"g":0,"b":0,"a":1},"bubbleTextColor":{"r":0,"g":0,"b":0,"a":1},)"
        R"("bubbleText":")" +
        std::string(kSentence) +
        R"("}],"frameDataList":[],"backgroundImageData":{"index":1,"path":""},)"
        R"("topdecoImageData":{"index":0,"path":""},"patternImageData":{"index":0,"path":""}})";
    // Must be stored before the studio opens, which loads it.
    LocalLoader::Instance().SetStr("StudioData", document);
    Open();
    player.Wait(0.1);
    const auto bubbles = FindObjectsOfType<SpeechBubble>();
    ASSERT_EQ(bubbles.size(), 1);
    EXPECT_EQ(bubbles[0]->ShowText().GetText(), kSentence);
    const Fit fit(*bubbles[0]);
    EXPECT_TRUE(fit.Within()) << fit;
    EXPECT_TRUE(fit.Tight()) << fit;
    EXPECT_LE(fit.width, Screen::Size().x) << fit;
    Studio().StudioSave().Save();
    // The fitted size leaves no trace in the document: it is worked out on loading, so the saved
    // text is identical to the old one.
    EXPECT_EQ(player.Store("StudioData"), document);
}

}  // namespace
