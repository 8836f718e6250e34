/*
 * Plays the start of the game as a player would, from the splash through consent to the title, its
 * settings and the studio. Taps go to named targets, and the tests then read the texts, sprites,
 * scenes, volumes and opened links. Restarts show which choices were stored, and broken settings
 * show that the title still works without its link to another game.
 */
#include <gmock/gmock.h>

#include "app/language/language_manager.h"
#include "app/screens/splash_scene.h"
#include "app/sound/sound_manager.h"
#include "engine/assets/resources.h"
#include "engine/base/time.h"
#include "engine/scene/scene.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/text.h"
#include "support/journey.h"
#include "support/text_faults.h"

namespace {

using testing::IsEmpty;

class Title : public Journey {
protected:
    std::string TextOf(std::string_view target) { return Await<engine::Text>(target).GetText(); }
    std::string SpriteOf(std::string_view target) { return Await<engine::Image>(target).GetSprite()->Name(); }
    // Lets 0.3 seconds of play pass after the tap, so that the caller sees the panel once it has
    // opened.
    void TapAndSettle(const std::string& target) {
        player.Tap(target);
        RunSeconds(0.3);
    }
};

TEST_F(Title, TheSplashHasGoneBlackWhenTheTitleTakesOver) {
    // A Ref turns false when its object is destroyed, which is how the loop below notices that the
    // splash has gone.
    const engine::Ref<engine::Image> cover = player.Until("SplashScene").GetComponent<Splash::SplashScene>()->fadeImage;
    RunSeconds(0.7);
    EXPECT_EQ(cover->GetColor().a, 0);
    engine::Color last;
    while (cover) {
        // Ends the test if the splash never goes away, where the loop would otherwise run forever.
        ASSERT_LT(engine::Time::GameTime(), 30);
        // Copied before the frame that may destroy the cover, so the last value kept is the last
        // colour it had.
        last = cover->GetColor();
        RunFrames();
    }
    EXPECT_EQ(last, engine::Color::Black());
    EXPECT_TRUE(engine::SceneManager::FindScene("Title"));
}

TEST_F(Title, ANewPlayerAgreesChoosesALanguageMutesTheMusicAndFindsAllOfItKept) {
    player.Tap("consent.agree_all");
    EXPECT_TRUE(SoundManager::Instance()->BGMAudioSource1->IsPlaying());
    player.Tap("settings.open");
    // The effects are left alone here, so after the restart the music starts from 0 and the
    // effects from full volume.
    player.Tap("settings.music");
    player.Tap("settings.language");
    player.Tap("settings.language.russian");
    player.Tap("settings.close");
    EXPECT_EQ(TextOf("title.studio"), "Студия");

    // Language, consent and volume must now come from storage, as the restart gives the game new
    // objects.
    Restart();
    EXPECT_EQ(TextOf("title.studio"), "Студия");
    EXPECT_FALSE(IsShown("consent.agree_all"));
    EXPECT_EQ(SoundManager::Instance()->GetBGMVolume(), 0);
    player.Tap("settings.open");
    EXPECT_EQ(TextOf("settings.language_name"), "Русский");
    // The same button works both ways: the stored 0 goes back to 1, while the first tap on the
    // effects takes them to 0.
    player.Tap("settings.music");
    player.Tap("settings.effects");
    EXPECT_EQ(SoundManager::Instance()->GetBGMVolume(), 1);
    EXPECT_EQ(SoundManager::Instance()->GetSFXVolume(), 0);
    player.Tap("settings.language");
    // The start of the sprite's name tells which language is marked as chosen.
    EXPECT_THAT(SpriteOf("settings.language.russian"), testing::StartsWith("choice_on"));
    EXPECT_THAT(SpriteOf("settings.language.english"), testing::StartsWith("choice_off"));
}

TEST_F(Title, ItsButtonsLeadToTheStoreAndTheStudio) {
    player.Tap("consent.agree_all");
    player.Tap("title.more_games");
    EXPECT_THAT(phone.intents->links, testing::ElementsAre(testing::HasSubstr("/android/")));
    player.Tap("title.studio");
    RunFrames(2);
    EXPECT_TRUE(engine::SceneManager::FindScene("Studio"));
    EXPECT_FALSE(engine::SceneManager::FindScene("Title"));
}

TEST_F(Title, BadLinksToOtherGamesAreReportedAndTheRestOfTheTitleStands) {
    // An entry with a missing icon costs one error and the next entry is tried. If none is left, a
    // second error follows, which is why the second case has two. An empty list or a value that is
    // not a list gives one.
    const struct {
        const char* links;
        std::size_t errors;
        const char* shown;  // the link that the button opens, if it is shown
    } cases[] = {
        {R"([{"icon": "Title/no_such_icon", "linkForAOS": "a"}, {"icon": "Title/cross_kitten", "linkForAOS": "b"}])", 1,
         "b"},
        {R"([{"icon": "Title/no_such_icon", "linkForAOS": "a"}])", 2, nullptr},
        {"[]", 1, nullptr},
        {R"({"icon": "Title/cross_kitten"})", 1, nullptr},
    };
    for (const auto& [links, errors, shown] : cases) {
        SCOPED_TRACE(links);
        // Forgets the consent of the round before, so that the consent panel appears again and can
        // be tapped.
        engine::Preferences().DeleteAll();
        Restart();
        engine::Resources::OverrideText("Setting/WebSetting", std::string(R"({"crossLinks": )") + links + "}");
        player.Tap("consent.agree_all");
        EXPECT_THAT(TakeErrors(),
                    testing::AllOf(testing::SizeIs(errors), testing::Each(testing::HasSubstr("another game"))));
        EXPECT_TRUE(SoundManager::Instance()->BGMAudioSource1->IsPlaying());
        EXPECT_EQ(IsShown("title.more_games"), shown != nullptr);
        if (shown) {
            EXPECT_EQ(SpriteOf("title.more_games"), "cross_kitten");
            player.Tap("title.more_games");
            EXPECT_THAT(phone.intents->links, testing::Contains(shown));
        }
        // The settings and the way to the studio must work whether or not the link button is
        // shown.
        player.Tap("settings.open");
        player.Tap("settings.close");
        player.Tap("title.studio");
        RunFrames(2);
        EXPECT_TRUE(engine::SceneManager::FindScene("Studio"));
    }
}

TEST_F(Title, EveryPanelFitsItsTextsInEveryLanguage) {
    player.Tap("consent.agree_all");
    // The same width at 9:16 and on a taller screen, since the layout can differ between them.
    for (const engine::Vector2Int& screen : {engine::Vector2Int(1080, 1920), {1080, 2340}}) {
        RunSeconds(0.2);
        UseHandset({.screen = screen});
        player.Tap("settings.open");
        // Each round starts and ends on the open settings panel with the language list closed; a
        // step that left another panel open would block the taps of the next language.
        engine::ForEachEnumerator<LanguageType>([this](std::string_view name, LanguageType language) {
            SCOPED_TRACE(name);
            player.Tap("settings.language");
            player.Tap("settings.language." + std::string(name));
            // Inside the lambda this leaves only the current language, and the remaining ones are
            // still visited.
            ASSERT_EQ(LanguageManager::Language(), language);
            // The title and the settings stay active behind these two.
            TapAndSettle("settings.credits");
            EXPECT_THAT(TextFaults(), IsEmpty());
            player.Tap("credits.close");
            TapAndSettle("settings.language");
            EXPECT_THAT(TextFaults(), IsEmpty());
            player.Tap("settings.languages.close");
        });
    }
}

}  // namespace
