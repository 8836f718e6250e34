/*
 * Carries out a player's commands by feeding input to the app and stepping it frame by frame. Each
 * event goes through Feed, which runs one frame after it, so a press and its release are never in
 * the same frame. Named targets go through Reach, which also steps frames while it searches,
 * scrolls and waits. All patience is counted in frames rather than clock time, so a slow machine
 * does not change the outcome. Step does nothing once the app has quit, so the waiting loops call
 * RequireRunning to fail at once.
 */
#include "drive/driver.h"

#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/render/read_back.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphic.h"

namespace drive {
namespace {
using namespace engine;

constexpr int kFrameRate = 60;
constexpr int kMoveFrames = 10;
// A target that slides or pops in gets this long to come to rest; one that never rests is taken as it is.
constexpr int kSettleFrames = 30;

Vector2 CentreOf(const GameObject& object) {
    return object.GetTransform().WorldBounds().Center();
}

// Returns whether that moved it.
bool ScrollIntoView(const GameObject& target) {
    const Vector2 before = CentreOf(target);
    // Goes from the innermost view outwards, so that a list inside another is scrolled in both. A
    // view being dragged is left alone.
    for (const GameObject* outer = target.Parent(); outer; outer = outer->Parent()) {
        auto* view = outer->GetComponent<ScrollRect>();
        if (view && view->IsActiveAndEnabled() && !view->IsDragging() && view->content &&
            target.GetTransform().IsChildOf(*view->content))
            view->ScrollIntoView(target.GetTransform());
    }
    // Shifts of up to half a pixel count as no movement.
    return Length(CentreOf(target) - before) > 0.5F;
}

bool TakesPresses(GameObject& target) {
    return std::ranges::any_of(target.GetComponentsInChildren<Graphic>(), &Graphic::raycastTarget);
}

bool IsOnScreen(Vector2 point) {
    return Rect::FromCorners({}, Screen::Size()).Contains(point);
}

std::string WhyNotReached(const GameObject* target) {
    if (!target) return "no active object matches";
    const Vector2 centre = CentreOf(*target);
    const std::string where = Format("its centre, {:.0f} {:.0f},", centre.x, centre.y);
    if (!IsOnScreen(centre)) return where + " is off the screen";
    const Graphic* hit = EventSystem::Raycast(centre);
    if (!hit) return where + " takes no presses";
    // Builds the path from the hit object up to its root: an Icon within a Popup gives
    // "Popup/Icon".
    std::string path = hit->Object().Name();
    for (const GameObject* outer = hit->Object().Parent(); outer; outer = outer->Parent())
        path = Format("{}/{}", outer->Name(), path);
    return Format("{} is covered by {}", where, path);
}

}  // namespace

void Driver::Step() {
    if (!app->QuitRequested()) app->Step(1.0 / kFrameRate);
}

void Driver::RequireRunning() const {
    if (app->QuitRequested()) throw Failure("the app has quit");
}

void Driver::Feed(InputEvent event) {
    app->Feed(std::move(event));
    Step();
}

// Returns the target after a frame in which it stayed active and, if it takes presses or must,
// could be pressed at its centre and had come to rest. Fails after 30 * 60 = 1800 frames.
GameObject& Driver::Reach(std::string_view target, bool mustTakePresses) {
    Ref<GameObject> found;
    bool scrolled = false;
    int framesMoving = 0;
    for (int frame = 0; frame < kPatience * kFrameRate; ++frame) {
        RequireRunning();
        // Scrolling a recycling list renumbers its cells, so what was scrolled to stays the target.
        if (!scrolled || !found || !found->ActiveInHierarchy()) found = Find(target);
        // ScrollIntoView stands first so that it runs in every frame, even once `scrolled` is set.
        // The flag then stays set.
        scrolled = found && (ScrollIntoView(*found) || scrolled);
        // Taken after the scrolling, so that the distance below is only what the target moved
        // during the frame.
        const Vector2 before = found ? CentreOf(*found) : Vector2();
        Step();
        // If nothing was scrolled, the name must still lead to the same object after the frame.
        // Otherwise the search starts again.
        if (!found || !found->ActiveInHierarchy() || (!scrolled && found.Get() != Find(target))) continue;
        if (!mustTakePresses && !TakesPresses(*found)) return *found;
        const Vector2 centre = CentreOf(*found);
        if (!IsOnScreen(centre) || !EventSystem::Reaches(centre, *found)) continue;
        // Less than a pixel in a frame is rest. Only frames in which the target could be pressed
        // count as moving, and the 31st of them ends the wait.
        if (Length(centre - before) < 1 || ++framesMoving > kSettleFrames) return *found;
    }
    throw Failure(Format("{} was not reached in {} s: {}", target, kPatience, WhyNotReached(found.Get())));
}

Vector2 Driver::Locate(const Point& point) {
    RequireRunning();
    const auto* target = std::get_if<std::string>(&point);
    // A place given in pixels is used as it is, without waiting or a check that it is on the
    // screen.
    return target ? CentreOf(Reach(*target, true)) : std::get<Vector2>(point);
}

void Driver::Tap(const Point& point) {
    Press(point);
    Release();
}

void Driver::Press(const Point& point) {
    // Checked before Locate, which may run frames and scroll.
    if (Static<InputState>().held) throw Failure("the pointer is already down");
    Feed(input::PointerButton{Locate(point), true});
}

void Driver::Move(const Point& point) {
    const Vector2 to = Locate(point), from = Input::PointerPosition();
    // The steps are even and the last has a factor of 1: from 0 to 50 the pointer visits 5, 10 and
    // so on up to 50.
    for (int frame = 1; frame <= kMoveFrames; ++frame)
        Feed(input::PointerMove{Lerp(from, to, static_cast<float>(frame) / kMoveFrames)});
}

void Driver::Release() {
    Feed(input::PointerButton{Input::PointerPosition(), false});
}

void Driver::Drag(const Point& from, const Point& to) {
    Press(from);
    // `to` is looked up with the pointer already down, so it may be something that appears only
    // during the drag.
    Move(to);
    Release();
}

void Driver::Type(std::string_view text) {
    Until([] { return EventSystem::Focus() != nullptr; }, "a text field to have the focus");
    Feed(input::Typed{std::string(text)});
}

void Driver::PressKey(Key key) {
    RequireRunning();
    Feed(input::KeyChange{key, true});
    Feed(input::KeyChange{key, false});
}

void Driver::Away(double seconds) {
    RequireRunning();
    app->Pause();
    // The absence is passed as a number, and no frames run for it.
    app->Resume(seconds);
    Step();
}

void Driver::Wait(double seconds) {
    // Rounded to whole frames: 0.5 s is 30 frames, and 0.008 s is none.
    for (auto frames = std::llround(seconds * kFrameRate); frames > 0; --frames) Step();
}

GameObject& Driver::Until(std::string_view target) {
    return Reach(target, false);
}

void Driver::Until(const std::function<bool()>& isMet, std::string_view awaited) {
    // The condition is tested before the first frame, so one already met costs no time, and once
    // more after the last.
    for (int frame = 0; !isMet(); ++frame) {
        RequireRunning();
        if (frame == kPatience * kFrameRate)
            throw Failure(Format("after {} s, still waiting for {}", kPatience, awaited));
        Step();
    }
}

void Driver::Pick(const std::string& file) {
    AnswerPick(engine::Gallery::PathText(std::filesystem::absolute(file)));
}

void Driver::CancelPick() {
    AnswerPick(std::nullopt);
}

void Driver::AnswerPick(std::optional<std::string> path) {
    Until([this] { return phone.gallery->IsPicking(); }, "the photo picker to open");
    phone.gallery->AnswerPick(std::move(path));
    Step();
}

void Driver::GrantPermissions(bool grant) {
    using Answer = host::SwitchedPermissions::Answer;
    phone.permissions->answer = grant ? Answer::Granted : Answer::Refused;
}

void Driver::FillAds(bool fill) {
    phone.switches->adsFill = fill;
}

void Driver::Shot(const std::string& file) {
    if (!files::Write(file, EncodePng(ReadDisplay()))) throw Failure("cannot write " + file);
}

std::optional<std::string> Driver::Store(std::string_view key) {
    const auto* value = ProgressStore().Find(key);
    if (!value) return std::nullopt;
    // The generic lambda formats whichever type the value holds.
    return std::visit([](const auto& held) { return Format("{}", held); }, *value);
}

}  // namespace drive
