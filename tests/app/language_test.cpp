/*
 * Checks how the language is chosen and stored, and how texts and pictures follow it. The first
 * read of the language settles it from the device and stores a number; from then on the stored
 * number decides, even after a restart. Tests of the shipped table read the real resource, while
 * tests of lookup rules replace it with a small table.
 */
#include <set>

#include "app/language/language_manager.h"
#include "app/language/text_data_container.h"
#include "app/language/title_image_to_language_type.h"
#include "app/language/translate_text.h"
#include "engine/assets/resources.h"
#include "engine/platform/device.h"
#include "engine/storage/key_value_store.h"
#include "support/engine_test.h"

namespace {

using engine::SystemLanguage;

class Language : public EngineTest {
protected:
    // Language() is called for its effect: the first read takes over the device's language, so the
    // device must be set before it. Once a number is stored, changing the device has no influence.
    static void StartIn(SystemLanguage language) {
        engine::Service<engine::Device>().language = language;
        LanguageManager::Language();
    }
    // The default of -1 stands for nothing stored, as no language in these tests has that number.
    static int Stored() { return engine::Preferences().GetInt("LANGUAGE_SETTING_KET", -1); }
    // The rows cover three cases: a repeated key, of which the first row counts, a cell that is
    // present but empty, and a cell that is absent.
    static void UseSmallTable() {
        engine::Resources::OverrideText("Data/TranslationTextData", R"({"data": [
            {"key": "hello", "korean": "안녕", "english": "Hello", "japanese": "やあ"},
            {"key": "hello", "english": "Never reached"},
            {"key": "blank", "english": "Blank", "japanese": ""},
            {"key": "untranslated", "english": "Plain"}]})");
    }
};

// A missing cell is turned into "", so absent and empty texts both fail. The layout then checks
// that the NOTO font can draw each text.
TEST_F(Language, EveryRowOfTheShippedTableHasItsOwnKeyAndAllTenTexts) {
    std::set<std::string> keys;
    ASSERT_FALSE(TextDataContainer::TextDatas().empty());
    for (const TextData& row : TextDataContainer::TextDatas()) {
        EXPECT_TRUE(keys.insert(row.key).second) << row.key;
        engine::ForEachEnumerator<LanguageType>([&](std::string_view name, LanguageType language) {
            const std::string text = row.In(language).value_or("");
            EXPECT_NE(text, "") << row.key << " in " << name;
            const engine::TextLayout layout(text, {.font = TextDataContainer::GetFontAsset(FontType::NOTO)});
            EXPECT_FALSE(layout.HasMissingGlyph()) << text;
        });
    }
}

TEST_F(Language, EveryLookHasAMaterial) {
    engine::ForEachEnumerator<TextMaterialType>([](std::string_view name, TextMaterialType type) {
        EXPECT_TRUE(TextDataContainer::GetMaterial(FontType::NOTO, type)) << name;
    });
    // The bare name of a look finds nothing, although a material called "NotoSansCJKkr SDF-Normal"
    // does exist.
    EXPECT_FALSE(TextDataContainer::GetMaterial(FontType::NOTO, "Normal"));
}

// French falls back to english, but 14, the device's own number, is what gets stored. After the
// restart the device says Korean and the result is still english, because the stored 14 is read
// again.
TEST_F(Language, AFirstRunKeepsTheDevicesNumberEvenForALanguageTheGameLacks) {
    StartIn(SystemLanguage::French);
    EXPECT_EQ(LanguageManager::Language(), LanguageType::english);
    EXPECT_EQ(Stored(), 14);
    Restart();
    StartIn(SystemLanguage::Korean);
    EXPECT_EQ(LanguageManager::Language(), LanguageType::english);
}

TEST_F(Language, EachChoiceIsStoredUnderItsDeviceNumberAndSurvivesARestart) {
    // Entry i belongs to the LanguageType with value i, so the list must follow the order of that
    // enumeration and have an entry for each language.
    constexpr int kNumbers[] = {23, 10, 28, 41, 40, 22, 30, 39, 34, 20};
    StartIn(SystemLanguage::English);
    for (int i = 0; i < kLanguageCount; ++i) {
        LanguageManager::OnChangedLanguage(static_cast<LanguageType>(i));
        // The restart comes before the checks, so that the choice has to come from storage.
        Restart();
        EXPECT_EQ(Stored(), kNumbers[i]);
        EXPECT_EQ(LanguageManager::Language(), static_cast<LanguageType>(i));
    }
}

// Three calls make one change: korean is already held, the first chinese_simplified is new, and
// the second repeats it. Choosing the held language does not even store it, hence the -1.
TEST_F(Language, ChoosingTheLanguageAlreadyHeldChangesNothing) {
    int changes = 0;
    LanguageManager::changedLanguageCallback().Add(engine::Owner::None(), [&changes] { ++changes; });
    LanguageManager::OnChangedLanguage(LanguageType::korean);  // held until the first read
    EXPECT_EQ(Stored(), -1);
    LanguageManager::OnChangedLanguage(LanguageType::chinese_simplified);
    LanguageManager::OnChangedLanguage(LanguageType::chinese_simplified);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(LanguageManager::GetLanguageCode(), "chinese");
}

// In Japanese, "untranslated" has no cell and takes the English "Plain", while "blank" has an
// empty cell and stays empty. The second argument replaces such an empty result.
TEST_F(Language, OnlyACellThatHoldsNothingFallsBackToEnglish) {
    UseSmallTable();
    StartIn(SystemLanguage::Japanese);
    EXPECT_EQ(LanguageManager::TranslateLanguage("hello"), "やあ");
    EXPECT_EQ(LanguageManager::TranslateLanguage("untranslated"), "Plain");
    EXPECT_EQ(LanguageManager::TranslateLanguage("blank"), "");
    EXPECT_EQ(LanguageManager::TranslateLanguage("absent"), "");
    EXPECT_EQ(LanguageManager::TranslateLanguage("blank", "other"), "other");
    LanguageManager::OnChangedLanguage(LanguageType::english);
    EXPECT_EQ(LanguageManager::TranslateLanguage("hello"), "Hello");
    // Keys are case-sensitive, so "Hello" is not the key "hello". In English an unknown key shows
    // up with a marker, where the Japanese lookup of "absent" gave an empty text.
    EXPECT_EQ(LanguageManager::TranslateLanguage("Hello"), "Hello_NOT_FOUND");
}

TEST_F(Language, ALetteredPictureKeepsTheLanguageThatItStartedIn) {
    const auto korean = engine::Resources::LoadSprite("UI/choice_on");
    const auto other = engine::Resources::LoadSprite("UI/choice_off");
    // With equal sprites the comparisons below would pass whatever the component did.
    ASSERT_NE(korean, other);
    const auto start = [&] {
        auto& picture = Spawn<TitleImageToLanguageType>();
        picture.targetSprite = Spawn<engine::Image>();
        picture.KR_Sprite = korean;
        picture.US_sprite = other;
        RunFrames();
        return picture.targetSprite;
    };
    StartIn(SystemLanguage::Korean);
    const auto first = start();
    LanguageManager::OnChangedLanguage(LanguageType::japanese);
    // A picture started after the change takes US_sprite, which serves Japanese too, while the one
    // started in Korean is left as it was.
    EXPECT_EQ(start()->GetSprite(), other);
    EXPECT_EQ(first->GetSprite(), korean);
}

// Three texts differ in one point each: fixed does not ask for updates, following asks for updates
// and a separate Korean look, and keyless has no key, so its text is left alone.
TEST_F(Language, TextsFollowAChangeOnlyWhenAskedToAndKoreanMayHaveItsOwnLook) {
    UseSmallTable();
    StartIn(SystemLanguage::Korean);
    auto& fixed = Spawn<TranslateText>();
    fixed.text = Spawn<engine::Text>();
    fixed.key = "hello";
    auto& label = Spawn<engine::Text>();
    label.SetCharacterSpacing(0.1F);
    auto& following = label.Object().AddComponent<TranslateSdfText>();
    following.key = "hello";
    following.isUpdateChangeLanguage = following.diffrentMaterial = true;
    following.mateiralTypeKr = TextMaterialType::PinkBold;
    auto& keyless = Spawn<engine::Text>("As built");
    keyless.Object().AddComponent<TranslateSdfText>();
    RunFrames();
    EXPECT_EQ(label.GetMaterial()->Name(), "NotoSansCJKkr SDF-PinkBold");
    EXPECT_EQ(label.CharacterSpacing(), 0.1F);

    LanguageManager::OnChangedLanguage(LanguageType::english);
    EXPECT_EQ(label.GetText(), "Hello");
    EXPECT_EQ(label.GetMaterial()->Name(), "NotoSansCJKkr SDF-Normal");
    // The spacing of 0.1 set by hand survives in Korean but is reset to 0 once the text changes to
    // English.
    EXPECT_EQ(label.CharacterSpacing(), 0);
    EXPECT_EQ(fixed.text->GetText(), "안녕");
    EXPECT_EQ(keyless.GetText(), "As built");
}

}  // namespace
