#include "engine/base/format.h"
#include "journeys/random/random_player.h"

using namespace engine;

namespace {

constexpr double kFrameSeconds = 0.2;
// With no ads to be had, the game may wait half a minute for one.
constexpr int kPatienceInFrames = 400;

// Where several can be pressed, the first is.
constexpr std::string_view kWaysOut[] = {
    "ad.close",       "picker.close",  "share.close",   "popup.confirm",     "popup.no",
    "color.close",    "credits.close", "consent.close", "consent.agree_all", "settings.languages.close",
    "settings.close", "shop.exit",     "capture.close", "studio.show_menus", "custom.exit",
    "title.studio",
};

constexpr std::string_view kStudioControls[] = {
    "studio.shop",       "studio.reset",     "settings.open",    "studio.camera",
    "studio.hide_menus", "studio.tab.dolls", "studio.tab.frame",
};

std::string_view FirstWayOut(const View& view) {
    const auto* way =
        std::ranges::find_if(kWaysOut, [&view](std::string_view name) { return view.Reach(name).has_value(); });
    return way == std::end(kWaysOut) ? "" : *way;
}

bool IsPlainStudio(const View& view) {
    return std::ranges::all_of(kStudioControls,
                               [&view](std::string_view name) { return view.Reach(name).has_value(); });
}

}  // namespace

void RandomPlayer::ReturnToStudio() {
    if (app->QuitRequested()) Restart();
    trail.Note("find the way back to the studio");
    Release();
    // Each question is declined, but for the one that leaves the customisation screen. The last is the studio's own:
    // that it comes shows that the studio listens.
    std::string_view lastTapped;
    for (int frame = 0; frame < kPatienceInFrames && !app->QuitRequested(); ++frame) {
        const View view;
        std::string_view next = FirstWayOut(view);
        if (next == "popup.no" && lastTapped == "custom.exit") next = "popup.yes";
        if (next.empty() && IsPlainStudio(view)) next = "studio.reset";
        if (const auto point = view.Reach(next)) {
            Tap({std::string(next), *point});
            if (next == "popup.no" && lastTapped == "studio.reset") return;
            lastTapped = next;
        }
        Frames(1, kFrameSeconds);
    }
    if (app->QuitRequested()) return ReturnToStudio();

    const View view;
    std::string shown;
    for (const std::string_view screen : std::set(view.Screens().begin(), view.Screens().end()))
        shown += Format(" [{}]", screen);
    throw drive::Failure("there is no way on from" + shown);
}
