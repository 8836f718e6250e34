#include "engine/ui/controls/input_field.h"

#include <set>

#include "ui_fixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class UiInputField : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        field = Panel(Box(*root, {0, 0, 1000, 400}), {0, 0, 1000, 400}).AddComponent<InputField>();
        field->textComponent = Box(field->Object(), {0, 0, 1000, 400}).AddComponent<Text>();
        field->textComponent->SetAlignment(anchor::kTopLeft);
        field->placeholder = Box(field->Object(), {}).AddComponent<Text>("Write here");
        field->onValueChanged.Add(*field, [this](const std::string& text) { changes.push_back(text); });
        field->onEndEdit.Add(*field, [this](const std::string& text) { ends.push_back(text); });
        Tap({500, 200});
    }

    Ref<InputField> field;
    std::vector<std::string> changes, ends;
};

TEST_F(UiInputField, TheCaretStepsOverWholeCharactersAndLines) {
    field->multiLine = true;
    Hit(Key::Backspace);
    Hit(Key::Delete);
    Type("a한e\u0301");
    Hit(Key::Left);
    Hit(Key::Backspace);
    Hit(Key::Delete);
    Hit(Key::Enter);
    Type("<b>");
    EXPECT_THAT(changes, ElementsAre("a한e\u0301", "ae\u0301", "a", "a\n", "a\n<b>"));

    Hit(Key::Home);
    EXPECT_EQ(field->CaretPosition(), 2U);
    Hit(Key::Up);
    Hit(Key::End);
    EXPECT_EQ(field->CaretPosition(), 1U);
    Tap({900, 10});
    EXPECT_EQ(field->CaretPosition(), 5U);
}

// A sign that stands before its letter is drawn apart from it, but the two are one character.
TEST_F(UiInputField, TheCaretStopsOnlyBetweenCharacters) {
    field->multiLine = true;
    const std::string text = "ab\u0605\u0628c\n\u0605\u0628\u0605\u0628";
    std::set<std::size_t> between;
    for (std::size_t offset = 0; offset <= text.size(); offset = NextCharacter(text, offset)) {
        between.insert(offset);
        if (offset == text.size()) break;
    }
    ASSERT_FALSE(between.contains(4));
    Type(text);
    for (float x = 0; x < 400; x += 2) {
        Tap({x, 370});
        EXPECT_TRUE(between.contains(field->CaretPosition())) << x << " gave " << field->CaretPosition();
        Tap({x, 320});
        EXPECT_TRUE(between.contains(field->CaretPosition())) << x << " gave " << field->CaretPosition();
        Hit(Key::Up);
        EXPECT_TRUE(between.contains(field->CaretPosition())) << x << " gave " << field->CaretPosition();
    }

    // What is typed can join what follows it into one character; the caret goes after that.
    for (const char* typed : {"\u0301", "🇯"}) {
        field->SetText(typed == std::string("🇯") ? "🇵x" : "\u0301x");
        Hit(Key::Left);
        Hit(Key::Left);
        Type(typed);
        EXPECT_EQ(field->CaretPosition(), field->GetText().find('x')) << typed;
    }
    // So can what is erased: a mark that stood alone after a line break joins the letter before it.
    for (const Key key : {Key::Backspace, Key::Delete}) {
        field->SetText("e\n\u0301x");
        Hit(Key::End);
        Hit(Key::Left);
        Hit(Key::Left);
        if (key == Key::Delete) Hit(Key::Left);
        Hit(key);
        EXPECT_EQ(field->GetText(), "e\u0301x");
        EXPECT_EQ(field->CaretPosition(), field->GetText().find('x')) << (key == Key::Delete ? "delete" : "backspace");
    }
}

TEST_F(UiInputField, DeletingTakesAWholeEmojiSequence) {
    Type("a👨‍👩‍👧‍👦🇯🇵👍🏽");
    Hit(Key::Backspace);
    Hit(Key::Left);
    Hit(Key::Backspace);
    Hit(Key::Delete);
    EXPECT_THAT(changes, ElementsAre("a👨‍👩‍👧‍👦🇯🇵👍🏽", "a👨‍👩‍👧‍👦🇯🇵",
                                     "a🇯🇵", "a"));
}

TEST_F(UiInputField, ACompositionIsShownButCountsOnlyOnceCommitted) {
    Send(input::Composing{"하"});
    EXPECT_EQ(field->textComponent->GetText(), "하");
    EXPECT_FALSE(field->placeholder->Enabled());
    Hit(Key::Enter);
    EXPECT_TRUE(field->IsFocused());
    Type("한");
    Send(input::Composing{"글"});
    EXPECT_THAT(changes, ElementsAre("한"));
    Tap({500, 900});
    EXPECT_THAT(ends, ElementsAre("한글"));
}

TEST_F(UiInputField, WhatIsPastedIsCleanedAndLimited) {
    using enum InputField::ContentType;
    const struct {
        InputField::ContentType type;
        int limit;
        const char *typed, *kept;
    } cases[] = {{Standard, 0, "a\r\nb\tc\x01\xff\xc3", "a b c"},
                 {Standard, 2, "한e\u0301글", "한e\u0301"},
                 {Integer, 0, "-1a-2.5", "-125"},
                 {Integer, 2, "x123", "12"}};
    for (const auto& [type, limit, typed, kept] : cases) {
        field->SetText("");
        EXPECT_TRUE(field->placeholder->Enabled());
        field->contentType = type;
        field->characterLimit = limit;
        Type(typed);
        EXPECT_EQ(field->GetText(), kept);
    }
    Hit(Key::Home);
    Type("9");
    EXPECT_EQ(field->GetText(), "12");
}

// Every line break that the layout breaks at, and not only LF, is a blank in a field of one line, and a line break in
// one of several: none of them joins two words or breaks a line that should be one.
TEST_F(UiInputField, EveryKindOfLineBreakIsABlankInOneLine) {
    const std::string typed = "a\rb\r\nc\u0085d\u2028e\u2029f\vg\fh\ni";
    for (const bool multiLine : {false, true}) {
        SCOPED_TRACE(multiLine);
        field->multiLine = multiLine;
        field->SetText("");
        Type(typed);
        EXPECT_EQ(field->GetText(), multiLine ? "a\nb\nc\nd\u2028e\u2029f\ng\nh\ni" : "a b c d e f g h i");
        EXPECT_EQ(field->textComponent->Layout().LineCount(), multiLine ? 9 : 1);
    }
}

// That many copies of a character.
std::string Times(int count, std::string_view character) {
    std::string text;
    for (int i = 0; i < count; ++i) text += character;
    return text;
}

// However it comes in, a letter keeps its first 30 marks; nothing else is changed, reordered or normalised.
TEST_F(UiInputField, ALetterKeepsThirtyMarksOfAFlood) {
    const std::string acute = "\u0301", dot = "\u0323", voiced = "\uFF9E";  // the last has no class, its mark has
    const struct {
        int limit;
        std::string typed, kept;
    } cases[] = {
        {0, "e" + Times(40, acute), "e" + Times(30, acute)},
        {0, "a" + Times(20, acute) + Times(20, dot) + "b" + Times(31, dot) + "c",
         "a" + Times(20, acute) + Times(10, dot) + "b" + Times(30, dot) + "c"},
        {0, "\uFF76" + Times(31, voiced), "\uFF76" + Times(30, voiced)},
        {0, Times(35, acute) + "x", Times(30, acute) + "x"},
        {0, "a" + Times(30, acute) + "\u00e9" + dot + acute + "n\u0303",
         "a" + Times(30, acute) + "\u00e9" + dot + acute + "n\u0303"},
        {0, "👨‍👩‍👧‍👦🇯🇵👍🏽한\u1112\u1161\u11ab" + Times(10, "\u200d🏳"),
         "👨‍👩‍👧‍👦🇯🇵👍🏽한\u1112\u1161\u11ab" + Times(10, "\u200d🏳")},
        {2, "e" + Times(40, acute) + "f" + Times(40, acute) + "g", "e" + Times(30, acute) + "f" + Times(30, acute)},
    };
    for (const auto& [limit, typed, kept] : cases) {
        field->SetText("");
        field->characterLimit = limit;
        Type(typed);
        EXPECT_EQ(field->GetText(), kept);
        field->SetText(typed);
        EXPECT_EQ(field->GetText(), kept);
    }

    // Counted with the marks that the letter holds on either side of the caret.
    field->characterLimit = 0;
    field->SetText("e");
    for (int i = 0; i < 31; ++i) Type(acute);
    EXPECT_EQ(field->GetText(), "e" + Times(30, acute));
    field->SetText(Times(25, dot));
    Hit(Key::Left);
    Type(Times(10, acute) + "x" + Times(10, acute));
    EXPECT_EQ(field->GetText(), Times(10, acute) + "x" + Times(5, acute) + Times(25, dot));
    changes.clear();
    Type(acute);
    EXPECT_THAT(changes, ElementsAre());

    // A line break erased between two floods joins them no further than the letter keeps.
    field->multiLine = true;
    field->SetText("e" + Times(30, acute) + "\n" + Times(30, dot) + "x");
    Hit(Key::End);
    Hit(Key::Left);
    Hit(Key::Left);
    Hit(Key::Backspace);
    EXPECT_EQ(field->GetText(), "e" + Times(30, acute) + "x");
    field->multiLine = false;

    Hit(Key::End);
    Send(input::Composing{"o" + Times(40, acute)});
    EXPECT_EQ(field->textComponent->GetText(), field->GetText() + "o" + Times(30, acute));
}

// Marks of no combining class join their letter as the others do, and a flood of them stalls the layout as much:
// Thai vowels and tone marks, enclosing marks, variation selectors, spacing vowel signs and joiners count too, as do
// the Hangul vowels and finals that join a syllable and the signs that join the letter after them.
TEST_F(UiInputField, MarksOfNoCombiningClassCountTowardsTheThirty) {
    field->characterLimit = 100;
    for (const auto& [letter, mark] : std::vector<std::pair<std::string, std::string>>{{"\u0e01", "\u0e31"},
                                                                                       {"\u0e01", "\u0e47"},
                                                                                       {"m", "\u20dd"},
                                                                                       {"a", "\ufe0f"},
                                                                                       {"\u0915", "\u0902"},
                                                                                       {"\u0915", "\u093e"},
                                                                                       {"a", "\u200d"},
                                                                                       {"\u1100", "\u1160"},
                                                                                       {"\uac00", "\u11a8"},
                                                                                       {"\u1100", "\u1100"},
                                                                                       {"a", "\u0605"}}) {
        SCOPED_TRACE(testing::PrintToString(letter + mark));
        field->SetText("");
        Type(letter + Times(40, mark) + "b");
        EXPECT_EQ(field->GetText(), letter + Times(30, mark) + "b");
        field->SetText(letter + Times(40, mark));
        EXPECT_EQ(field->GetText(), letter + Times(30, mark));
    }
    // Pictures joined without end are cut where a letter would keep no more marks, and go on as letters of their own.
    const std::string man = "\U0001F468", joined = "\u200d" + man;
    field->SetText(man + Times(20, joined));
    EXPECT_EQ(field->GetText(), man + Times(15, joined) + man + Times(4, joined));
    // What writing needs of them stays.
    for (const std::string text :
         {"\u0e01\u0e34\u0e48\u0e19\u0e49\u0e33", "\u0928\u092e\u0938\u094d\u0924\u0947", "1\ufe0f\u20e3",
          "\u1112\u1161\u11ab\u1100\u116e\u11a8\u1112\u1161\u11ab\u1100\u116e\u11a8", "\u0605\u0661\u0662",
          "\u1100\u1100\u1161\u1100\uac00", "\U0001F468\u200d\U0001F469\u200d\U0001F467\u200d\U0001F466",
          "\U0001F3F3\ufe0f\u200d\U0001F308"}) {
        field->SetText(text);
        EXPECT_EQ(field->GetText(), text);
    }
}

TEST_F(UiInputField, EditingEndsOnceAndKeepsItsKeysFromTheGame) {
    EXPECT_EQ(InputField::FocusedScreenRect(), (Rect{0, 0, 1000, 400}));
    Hit(Key::Escape);
    EXPECT_FALSE(Input::KeyDown(Key::Escape));
    EXPECT_FALSE(InputField::FocusedScreenRect());
    Type("unheard");

    Tap({500, 200});
    Type("a");
    Hit(Key::Enter);
    Tap({500, 200});
    Type("b");
    root->SetActive(false);
    EXPECT_THAT(ends, ElementsAre("", "a", "ab"));
}

class Grab : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(const PointerEvent&) override { ++presses; }

    int presses = 0;
};

TEST_F(UiInputField, APressReachesTheParentAndADragDoesNotStartEditing) {
    field->DeactivateInputField();
    const auto& grab = field->Object().Parent()->AddComponent<Grab>();
    Press({100, 100});
    MoveTo({400, 100});
    Release();
    EXPECT_FALSE(field->IsFocused());
    Tap({100, 100});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(grab.presses, 2);
}

// Its text centred, as in a speech bubble.
class UiRightToLeftTyping : public UiInputField {
protected:
    void SetUp() override {
        UiInputField::SetUp();
        field->textComponent->SetAlignment(anchor::kCenter);
    }
};

TEST_F(UiRightToLeftTyping, ATapLeftOfAWordTypesAtItsEndAndRightOfItAtItsStart) {
    for (const std::string word : {"שלום", "مرحبا"}) {
        field->SetText("");
        Type(word);
        Tap({50, 200});
        Type("!");
        EXPECT_EQ(field->GetText(), word + "!");
        Tap({950, 200});
        Type("!");
        EXPECT_EQ(field->GetText(), "!" + word + "!");
    }
}

TEST_F(UiRightToLeftTyping, HomeAndEndGoToTheStartAndEndOfTheLinesOwnDirection) {
    for (const std::string line : {"שלום עולם", "hello"}) {
        field->SetText(line);
        Tap({500, 200});
        Hit(Key::Home);
        Type("<");
        Hit(Key::End);
        Type(">");
        EXPECT_EQ(field->GetText(), "<" + line + ">");
    }
}

}  // namespace
