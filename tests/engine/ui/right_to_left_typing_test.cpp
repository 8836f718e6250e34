/*
 * Checks that a tap beside a right-to-left word puts the caret at the matching end of the stored
 * text.
 */
#include "engine/ui/controls/input_field.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

// A field as wide as the screen, its text centred, as in a speech bubble.
class UiRightToLeftTyping : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        field = Panel(Box(*root, {0, 0, 1000, 400}), {0, 0, 1000, 400}).AddComponent<InputField>();
        field->textComponent = Box(field->Object(), {0, 0, 1000, 400}).AddComponent<Text>();
        // The tap gives the field the focus, which Type needs.
        Tap({500, 200});
    }

    Ref<InputField> field;
};

TEST_F(UiRightToLeftTyping, ATapLeftOfAWordTypesAtItsEndAndRightOfItAtItsStart) {
    for (const std::string word : {"שלום", "مرحبا"}) {
        field->SetText("");
        Type(word);
        // The word ends on its left side, so a tap there appends, and a tap on the right inserts
        // before the first letter.
        Tap({50, 200});
        Type("!");
        EXPECT_EQ(field->GetText(), word + "!");
        Tap({950, 200});
        Type("!");
        EXPECT_EQ(field->GetText(), "!" + word + "!");
    }
}

}  // namespace
