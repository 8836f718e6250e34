#include "journeys/random/random_player.h"

#include "engine/base/format.h"
#include "engine/render/read_back.h"
#include "engine/render/screen_list.h"
#include "engine/ui/events/event_system.h"

using namespace engine;

namespace {

// Actions between one first start and the next.
constexpr int kInstallationLength = 4000;

// Chosen that many times less often: they take long, or undo what the play has built up.
constexpr std::pair<std::string_view, int> kRareControls[] = {
    {"capture.shutter", 8},  {"capture.share", 8},     {"studio.reset", 4},  {"studio.add_doll", 8},
    {"studio.doll.edit", 8}, {"studio.invitation", 8}, {"settings.open", 3}, {"studio.shop", 3},
    {"studio.camera", 3},    {"studio.hide_menus", 3}, {"custom.exit", 6},   {"custom.save", 6},
};

}  // namespace

int RandomPlayer::Rarity(std::string_view control) {
    const auto* rare = std::ranges::find(kRareControls, control, &std::pair<std::string_view, int>::first);
    return rare == std::end(kRareControls) ? 1 : rare->second;
}

void RandomPlayer::Configure(EngineConfig& config) {
    Journey::Configure(config);
    config.seed = dice.Below(1'000'000);
    pointerDown = false;
}

void RandomPlayer::Act() {
    trail.BeginAction();
    if (trail.Actions() % kInstallationLength == 1) Install();
    if (app->QuitRequested()) {
        trail.Note("the app has quit: start it again");
        Restart();
    }
    const View view;
    const auto& screens = view.Screens();
    for (const std::string_view screen : std::set(screens.begin(), screens.end())) ++screensSeen[screen];
    DoSomething(view);
    Draw();
}

void RandomPlayer::DoSomething(const View& view) {
    if (phone.gallery->IsPicking() && dice.OneIn(2)) return AnswerPicker();
    if (EventSystem::Focus() && !dice.OneIn(4)) return dice.OneIn(2) ? Type(view) : PressAnyKey(view);
    if (spree.actions > 0) {
        --spree.actions;
        if (const auto spot = SpotOn(view, spree.control)) return Tap(*spot);
    }

    static constexpr struct {
        int weight;
        void (RandomPlayer::*act)(const View&);
    } kActions[] = {
        {550, &RandomPlayer::TapControl},   {60, &RandomPlayer::TapAnywhere},
        {8, &RandomPlayer::BeginSpree},     {100, &RandomPlayer::Drag},
        {40, &RandomPlayer::Fling},         {40, &RandomPlayer::TurnHandle},
        {25, &RandomPlayer::Hold},          {15, &RandomPlayer::TurnWheel},
        {10, &RandomPlayer::Type},          {15, &RandomPlayer::PressAnyKey},
        {12, &RandomPlayer::Back},          {70, &RandomPlayer::Idle},
        {15, &RandomPlayer::GoAway},        {5, &RandomPlayer::LoseFocus},
        {10, &RandomPlayer::SwitchAds},     {10, &RandomPlayer::SwitchPermissions},
        {14, &RandomPlayer::DisturbPhotos}, {1, &RandomPlayer::StartAgain},
    };
    int total = 0;
    for (const auto& action : kActions) total += action.weight;
    int roll = dice.Below(total);
    for (const auto& [weight, act] : kActions) {
        if ((roll -= weight) < 0) return (this->*act)(view);
    }
}

// The controls draw lots, and the first that is not covered wins. Curiosity favours those tried least, so that a short
// run gets everywhere; otherwise a name that many cells share has the better chance.
RandomPlayer::Spot RandomPlayer::ChooseSpot(const View& view) {
    const bool curious = dice.OneIn(3);
    std::multimap<float, std::string_view> lots;
    for (const auto& [name, objects] : view.Controls()) {
        const auto chosen = timesChosen.find(name);
        const float odds = curious ? (chosen == timesChosen.end() ? 0.0F : static_cast<float>(chosen->second))
                                   : 1 / std::sqrt(static_cast<float>(objects.size()));
        lots.emplace(-std::log(dice.Between(1e-6F, 1)) * odds * static_cast<float>(Rarity(name)), name);
    }
    for (const auto& [lot, name] : lots) {
        if (auto spot = SpotOn(view, name)) {
            ++timesChosen[spot->name];
            return *spot;
        }
    }
    return AnySpot();
}

RandomPlayer::Spot RandomPlayer::AnySpot() {
    return {"anywhere", dice.In(WholeScreen())};
}

std::optional<RandomPlayer::Spot> RandomPlayer::SpotOn(const View& view, std::string_view name) {
    const auto named = view.Controls().find(name);
    if (named == view.Controls().end()) return std::nullopt;
    const View::Objects& objects = named->second;
    const std::size_t tries = std::min<std::size_t>(objects.size(), 8);
    for (std::size_t i = 0; i < tries; ++i) {
        const GameObject& control = *dice.Of(objects);
        const Vector2 point = dice.In(control.GetTransform().WorldBounds());
        if (View::Reaches(point, control)) return Spot{std::string(name), point};
    }
    return std::nullopt;
}

// With no length given, each frame is that of a fast phone, a slow one or a hitch.
void RandomPlayer::Frames(int count, double seconds) {
    constexpr double kFrameSeconds[] = {1.0 / 60, 1.0 / 60, 1.0 / 30, 1.0 / 30, 0.1, 0.1, 0.25, 0.001};
    for (; count > 0 && !app->QuitRequested(); --count) app->Step(seconds > 0 ? seconds : dice.Of(kFrameSeconds));
}

// Meshes are cheap to make and pixels are dear, so the first are made often and the second seldom.
void RandomPlayer::Draw() {
    if (!dice.OneIn(8)) return;
    DrawList list;
    CollectScreen(list, SortingLayer::System);
    for (const DrawList::Point& point : list.Points()) {
        if (!std::isfinite(point.position.x + point.position.y)) throw drive::Failure("something is drawn nowhere");
    }
    if (!dice.OneIn(100)) return;
    trail.Note("draw");
    ReadDisplay();
}
