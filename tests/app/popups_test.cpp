/*
 * Checks the popup manager in a scene that holds nothing but sound and popups, so no other page
 * can take the taps. Questions report an answer to a callback, notices wait for a confirmation,
 * and toasts leave after a time. The last test puts the shipped popup texts through the real
 * layouts in each language.
 */
#include "scenes/popups/popups.h"

#include <gmock/gmock.h>

#include "app/language/language_manager.h"
#include "app/language/text_data_container.h"
#include "app/popups/popup_manager.h"
#include "scenes/sound.h"
#include "support/journey.h"
#include "support/text_faults.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Popups : public Journey {
protected:
    void Configure(engine::EngineConfig& config) override {
        Journey::Configure(config);
        config.catalog.scenes = {{"Popups", [] {
                                      scenes::AddSoundManager();
                                      scenes::AddPopups();
                                  }}};
    }
    void SetUp() override {
        Journey::SetUp();
        // Two frames pass before a test begins, as Manager() follows the instance pointer without
        // checking it.
        RunFrames(2);
    }
    static PopupManager& Manager() { return *PopupManager::Instance(); }
};

// The second question replaces the first, whose callback would fail the test. Tapping yes runs a
// callback that opens a third question from inside the answer. The manager must not close the
// popup after that callback, or the tap on no would find nothing. The answers arrive as SUCCESS,
// then FAIL.
TEST_F(Popups, OnlyTheLatestQuestionHearsTheAnswerAndMayAskAnother) {
    std::vector<CallbackResult> answers;
    Manager().ShowUpPopup(PopupType::YES_OR_NO, "First", "?", [](CallbackResult) { ADD_FAILURE(); });
    Manager().ShowUpPopup(PopupType::YES_OR_NO, "Second", "?", [&answers](CallbackResult first) {
        Manager().ShowUpPopup(PopupType::YES_OR_NO, "Sure?",
                              [&answers](CallbackResult second) { answers.push_back(second); });
        answers.push_back(first);
    });
    player.Tap("popup.yes");
    player.Tap("popup.no");
    EXPECT_THAT(answers, ElementsAre(CallbackResult::SUCCESS, CallbackResult::FAIL));
    EXPECT_FALSE(IsShown("popup.question"));
}

// With a callback, confirming only calls it, and the caller has to close the notice through
// ClosePopUp.
TEST_F(Popups, ANoticeClosesItselfOnlyWithoutACallback) {
    Manager().ShowUpPopup(PopupType::NOTICE, "Title", "Text");
    player.Tap("popup.confirm");
    EXPECT_FALSE(IsShown("popup.notice"));

    int confirmed = 0;
    Manager().ShowUpPopup(PopupType::NOTICE, "Title", "Text", [&confirmed] { ++confirmed; });
    player.Tap("popup.confirm");
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(IsShown("popup.notice"));
    Manager().ClosePopUp(PopupType::NOTICE);
    EXPECT_FALSE(IsShown("popup.notice"));
}

TEST_F(Popups, AToastShownAgainGetsItsFullTimeEvenWhileTheFirstIsLeaving) {
    Manager().ShowUpPopup(PopupType::TOAST, "One");
    RunSeconds(2.05);
    Manager().ShowUpPopup(PopupType::TOAST,
                          "A second message, which is far too long to stand on one line of any screen");
    RunSeconds(1.9);
    EXPECT_TRUE(IsShown("popup.toast"));
    EXPECT_THAT(TextFaults(), IsEmpty());
    RunSeconds(0.3);
    EXPECT_FALSE(IsShown("popup.toast"));
}

// A form that the canvas does not support still returns true, so the result does not say that
// anything was shown. Removing the last canvas, the one that toasts need, makes the call return
// false.
TEST_F(Popups, AnUnsupportedFormOrAMissingCanvasShowsNothing) {
    EXPECT_TRUE(Manager().ShowUpPopup(PopupType::NOTICE, Currency::coin));
    EXPECT_FALSE(IsShown("popup.notice"));
    Manager().popUpCanvases.pop_back();
    EXPECT_FALSE(Manager().ShowUpPopup(PopupType::TOAST, "Lost"));
    EXPECT_TRUE(Logged("부합하는 Type의 형태가 존재하지 않습니다."));
}

TEST_F(Popups, EveryPopupTextFitsInEveryLanguage) {
    engine::ForEachEnumerator<LanguageType>([this](std::string_view, LanguageType language) {
        LanguageManager::OnChangedLanguage(language);
        // The loop walks a copy of the rows, so nothing that the calls in its body do to the table
        // can disturb it.
        for (const TextData& row : std::vector(TextDataContainer::TextDatas())) {
            if (!row.key.starts_with("popup_") && row.key != "Notification") continue;
            const std::string text = LanguageManager::TranslateLanguage(row.key);
            // Texts with "_content" in their key, and popup_quitgame_title, are tried only as body
            // text. The others, such as "Notification", are put in the title and the body at once.
            const bool isTitle = row.key.find("_content") == std::string::npos && row.key != "popup_quitgame_title";
            Manager().ShowUpPopup(PopupType::YES_OR_NO, isTitle ? text : "", text, ResultCallback());
            Manager().ShowUpPopup(PopupType::NOTICE, isTitle ? text : "", text);
            RunSeconds(0.3);
            // The question and the notice are both open here, so one check covers both layouts.
            EXPECT_THAT(TextFaults(), IsEmpty());
        }
    });
}

}  // namespace
