/*
 * Turns rolls of the dice into pointer, wheel, text and key events, and steps frames in which the
 * game can answer them. A gesture is noted in the trail before its first event is fed, so the last
 * line names what was under way if the game fails. Pointer gestures share `pointerDown`: Press
 * sets it, Release clears it, and Hold leaves it set for the action after it.
 */
#include <numbers>

#include "engine/base/format.h"
#include "journeys/random/random_player.h"

using namespace engine;

namespace {

// The last phrase gives its length, since a view made from the literal alone would end at the zero
// byte and hold one byte of the three.
constexpr std::string_view kPhrases[] = {
    "Hello!",
    " ",
    "\n",
    "\t\r\n",
    "안녕하세요",
    "こんにちは、世界",
    "Привет",
    "مرحبا بالعالم",
    "Tiếng Việt",
    "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7",  // a family, joined into one sign
    "\xcc\x81\xcc\x88",                                                          // accents with no letter
    "\xe2\x80\xae\xef\xbb\xbf\xe2\x80\xa8",  // right-to-left override, byte-order mark, line separator
    "<color=red><b>{0} %s %n",
    "\"},\\",
    "\xff\xfe",      // never in UTF-8
    "\xe3\x81",      // cut short
    "\xed\xa0\x80",  // half of a surrogate pair
    {"a\0b", 3},
};

constexpr Key kKeys[] = {Key::Enter, Key::Backspace, Key::Delete, Key::Left, Key::Right, Key::Up,
                         Key::Down,  Key::Home,      Key::End,    Key::Q,    Key::E};

std::string Hex(std::string_view bytes) {
    std::string digits;
    // Taken as unsigned, since 0xff would come out negative where char is signed. A line break is
    // noted as 0a and so does not split the line in the trail.
    for (const unsigned char byte : bytes) digits += Format("{:02x}", byte);
    return digits;
}

}  // namespace

void RandomPlayer::Press(Vector2 point) {
    // Lifts a finger that Hold may have left down; without this, two presses would follow each
    // other with no release between them.
    Release();
    app->Feed(input::PointerButton{point, true});
    pointerDown = true;
    Frames(1);
}

void RandomPlayer::Release() {
    // Reads and clears the flag in one go, so a second call feeds nothing and steps no frame.
    if (!std::exchange(pointerDown, false)) return;
    app->Feed(input::PointerButton{Input::PointerPosition(), false});
    Frames(1);
}

void RandomPlayer::Tap(const Spot& spot) {
    trail.Note(Format("tap {} at {:.0f} {:.0f}", spot.name, spot.point.x, spot.point.y));
    Press(spot.point);
    Release();
}

// Leaves the pointer down.
void RandomPlayer::Stroke(std::string_view verb, const Spot& from, Vector2 to, int steps) {
    trail.Note(
        Format("{} {} from {:.0f} {:.0f} to {:.0f} {:.0f}", verb, from.name, from.point.x, from.point.y, to.x, to.y));
    Press(from.point);
    // Press has already put the pointer at the start, so the steps count from 1: two of them lead
    // to the middle and then to `to`. With none, as Hold may ask, the pointer stays where it was
    // pressed.
    for (int step = 1; step <= steps; ++step) {
        app->Feed(input::PointerMove{Lerp(from.point, to, static_cast<float>(step) / static_cast<float>(steps))});
        Frames(1, 1.0 / 60);
    }
}

// Some are long enough to empty a pool.
void RandomPlayer::BeginSpree(const View& view) {
    const Spot spot = ChooseSpot(view);
    // A rare control gets its one tap and no spree. DoSomething counts a spree down even on turns
    // when the control cannot be reached, so it runs out by itself.
    if (Rarity(spot.name) == 1) spree = {spot.name, dice.Below(spot.name == "studio.item" ? 90 : 25)};
    Tap(spot);
}

void RandomPlayer::Drag(const View& view) {
    const Spot from = ChooseSpot(view);
    // A mouse can leave the window with its button held.
    const Vector2 to = dice.OneIn(6) ? from.point + dice.Offset(4000) : dice.In(WholeScreen());
    Stroke("drag", from, to, 2);
    Frames(dice.Below(2));
    Release();
}

void RandomPlayer::Fling(const View& view) {
    const Spot from = ChooseSpot(view);
    Stroke("fling", from, from.point + dice.Offset(700), 2);
    Release();
}

void RandomPlayer::TurnHandle(const View& view) {
    const auto handle = SpotOn(view, "selection.handle");
    if (!handle) return TapControl(view);
    // SpotOn has just found this name in the same view, which lists a name with at least one
    // object, so neither at() nor front() can miss.
    const Vector2 centre = view.Controls().at(handle->name).front()->Parent()->GetTransform().Position();
    const float angle = dice.Between(0, 2 * std::numbers::pi_v<float>);
    constexpr float kRadii[] = {0, 1, 80, 200, 300, 400, 700, 5000};
    Stroke("turn", *handle, centre + dice.Of(kRadii) * Vector2(std::cos(angle), std::sin(angle)), 2);
    Release();
}

// Whatever comes next finds a finger on the screen.
void RandomPlayer::Hold(const View& view) {
    const Spot from = ChooseSpot(view);
    Stroke("hold", from, from.point + dice.Offset(200), dice.Below(3));
}

void RandomPlayer::TurnWheel(const View& view) {
    const Spot over = ChooseSpot(view);
    trail.Note("turn the wheel over " + over.name);
    // The wheel event carries no place of its own, so the pointer has to be over the control
    // first.
    app->Feed(input::PointerMove{over.point});
    app->Feed(input::Wheel{dice.Offset(dice.OneIn(5) ? 500 : 6)});
    Frames(1);
}

void RandomPlayer::Type(const View& /*view*/) {
    const std::string_view phrase = dice.Of(kPhrases);
    const int times = dice.OneIn(8) ? dice.Below(300) : 1;
    std::string text;
    for (int i = 0; i < times; ++i) text += phrase;
    const bool composing = dice.OneIn(5);
    trail.Note(Format("{} {} times the bytes {}", composing ? "compose" : "type", times, Hex(phrase)));
    app->Feed(composing ? InputEvent(input::Composing{text}) : input::Typed{text});
    Frames(1);
}

void RandomPlayer::PressAnyKey(const View& /*view*/) {
    const Key key = dice.Of(kKeys);
    trail.Note(Format("press key {}", static_cast<int>(key)));
    // One to four presses before a single release, as a held key repeats.
    for (int repeats = 1 + dice.Below(4); repeats > 0; --repeats) app->Feed(input::KeyChange{key, true});
    Frames(1);
    app->Feed(input::KeyChange{key, false});
}

void RandomPlayer::Back(const View& /*view*/) {
    trail.Note("back");
    app->Feed(input::KeyChange{Key::Escape, true});
    Frames(1);
    app->Feed(input::KeyChange{Key::Escape, false});
    // The game offers to quit. A start costs as much as a hundred actions, so the answer is mostly no.
    if (!dice.OneIn(8)) spree = {"popup.no", 5};
}
