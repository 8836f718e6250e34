/*
 * Plays the part of the phone: time passing, absences, focus, permissions, ads, photos and
 * restarts. DoSomething draws these by weight, but calls AnswerPicker when the gallery is waiting
 * for a pick, and Act calls Install on the first action and again every 4000 actions. Answers to
 * permissions and the filling of ads stay as they were set until something switches them again.
 */
#include <filesystem>

#include "dressup/doll/character_slot_data.h"
#include "engine/base/format.h"
#include "journeys/random/random_player.h"
#include "studio/hub/studio_manager.h"

using namespace engine;

void RandomPlayer::Idle(const View& /*view*/) {
    // The inner roll sets the range: mostly 1 to 3 quarters of a second, but one time in ten up to
    // 30, which makes 7.5 s.
    const int quarters = 1 + dice.Below(dice.OneIn(10) ? 30 : 3);
    trail.Note(Format("wait {} s", quarters * 0.25));
    Frames(quarters, 0.25);
}

void RandomPlayer::GoAway(const View& /*view*/) {
    // The longest absence is 25 hours, so the game comes back on another day. The time goes to
    // Resume as a number, and no frames are stepped for it.
    constexpr double kSeconds[] = {0, 2, 45, 700, 90'000};
    const double seconds = dice.Of(kSeconds);
    trail.Note(Format("away for {} s", seconds));
    app->Pause();
    app->Resume(seconds);
    Frames(dice.Below(2));
}

void RandomPlayer::LoseFocus(const View& /*view*/) {
    trail.Note("lose the focus for a moment");
    app->SetFocused(false);
    Frames(dice.Below(4));
    app->SetFocused(true);
}

void RandomPlayer::SwitchPermissions(const View& /*view*/) {
    using enum host::SwitchedPermissions::Answer;
    constexpr std::pair<host::SwitchedPermissions::Answer, const char*> kAnswers[] = {
        {Granted, "grant permissions"}, {GrantedWhenAsked, "grant when asked"}, {Refused, "refuse permissions"}};
    const auto& [answer, deed] = dice.Of(kAnswers);
    trail.Note(deed);
    phone.permissions->answer = answer;
}

void RandomPlayer::SwitchAds(const View& /*view*/) {
    const bool fill = !dice.OneIn(3);
    trail.Note(fill ? "ads fill" : "ads empty");
    player.FillAds(fill);
}

void RandomPlayer::DisturbPhotos(const View& /*view*/) {
    // Noted after the deed, unlike the others here, because Disturb chooses the file and returns
    // the words for what it did.
    trail.Note(photos.Disturb(dice));
}

void RandomPlayer::AnswerPicker() {
    const auto path = dice.OneIn(5) ? std::nullopt : std::optional(photos.AnyPath(dice));
    trail.Note("pick " + path.value_or("nothing"));
    // As the picker answers: with the path as the gallery hands it out.
    phone.gallery->AnswerPick(path ? std::optional(engine::Gallery::PathText(*path)) : std::nullopt);
    Frames(dice.Below(2));
}

void RandomPlayer::StartAgain(const View& /*view*/) {
    trail.Note("restart");
    Restart();
}

void RandomPlayer::Install() {
    constexpr Vector2Int kScreens[] = {{1242, 2208}, {1080, 1920}, {1080, 2340}, {720, 1280}};
    constexpr std::pair<const char*, const char*> kPlaces[] = {
        {"en", "US"}, {"ko", "KR"}, {"ja", "JP"}, {"ru", "RU"}, {"de", "DE"}, {"zh_TW", "TW"}, {"pt-BR", "BR"}};
    const Vector2Int screen = dice.Of(kScreens);
    const auto& [language, region] = dice.Of(kPlaces);
    trail.Note(Format("install on a new phone: {} x {}, {}, {}", screen.x, screen.y, language, region));
    // The app goes first, so that whatever it writes while closing is cleared away with the rest.
    app.reset();
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove_all(entry);
    photos.Restock();
    UseHandset({screen, language, region});
    // Until a notice has been on screen, every installation starts with a full list; after that,
    // one in twelve does.
    if (!screensSeen.contains("notice") || dice.OneIn(12)) FillDollList();
}

// Chance alone removes dolls as fast as it makes them, and would never meet the limit.
void RandomPlayer::FillDollList() {
    trail.Note("start with a full doll list");
    while (std::ssize(CharacterSlotData::CharacterDatas()) < StudioManager::kMaxDolls)
        CharacterSlotData::AddCharacter();
    // Saved before the restart, which would otherwise lose the dolls just added.
    CharacterSlotData::Save();
    Restart();
}
