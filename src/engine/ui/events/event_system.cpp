/*
 * Turns the input of one frame into handler calls: keys go to the focused component, and the
 * pointer goes through a raycast to the PointerRouter. Process handles keys first, then hover,
 * press or drag, and last the wheel. All of it shares one static EventState, whose captures and
 * enabled flag decide whether the game's own objects may answer.
 */
#include "engine/ui/events/event_system.h"

#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/pointer_router.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

struct EventState {
    bool GameListens() const { return enabled && captures.empty(); }

    bool enabled = true;
    bool pointerSeen = false;  // until then its position means nothing
    bool hostWasPressed = false;
    std::vector<InputCapture*> captures;
    Ref<Component> focus;
    PointerRouter pointer;
    std::vector<Drawable*> drawables;  // kept only for its memory
};

bool BelongsToHost(const GameObject& object) {
    const auto* canvas = object.GetComponentInParent<Canvas>();
    return canvas && canvas->sortingLayer == SortingLayer::System;
}

void ProcessKeys(EventState& state, InputState& input) {
    // A focus on the game's side ends as soon as the game stops listening; one on a host canvas
    // stays.
    const Component* focus = EventSystem::Focus();
    if (focus && !state.GameListens() && !BelongsToHost(focus->Object())) EventSystem::SetFocus(nullptr);
    input.keysHidden = state.focus || !state.captures.empty();

    // Something with focus gets Escape as an ordinary event, so the capture hears of it only when
    // nothing has focus.
    if (!state.focus && !state.captures.empty() && input.keysDown.contains(Key::Escape))
        RunLogged([&] { state.captures.back()->onEscape.Raise(); });
    for (const InputEvent& event : input.events) {
        // Looked up again for each event, since a handler may move the focus; the rest of the
        // frame's events then go to the new one.
        if (auto* handler = dynamic_cast<IKeyboardHandler*>(state.focus.Get()))
            RunLogged([&] { handler->OnKeyboardEvent(event); });
    }
}

void ProcessPointer(EventState& state, InputState& input, bool captured) {
    state.pointerSeen |= input.changed || input.position != Vector2();
    if (!state.pointerSeen) return;
    // A press that began on the host's graphics, or under a capture, is allowed to finish; one
    // that began in the game ends here without a click.
    if (!state.GameListens() && !state.hostWasPressed) state.pointer.Cancel();

    const Graphic* graphic = EventSystem::Raycast(input.position);
    const Ref<GameObject> hit = graphic ? &graphic->Object() : nullptr;
    const auto isHosts = [&] { return captured || (hit && BelongsToHost(*hit)); };
    state.pointer.MoveTo(input.position, hit.Get());

    if (input.changed && input.held) {
        // Decided once for each press, so that the game sees both its ends or neither.
        input.pressHidden = state.hostWasPressed = isHosts();
        // Done before the press is sent, so that a handler which takes the focus in OnPointerDown
        // keeps it.
        if (state.focus && !(hit && hit->GetTransform().IsChildOf(state.focus->GetTransform())))
            EventSystem::SetFocus(nullptr);
        state.pointer.Press();
    } else {
        state.pointer.Drag();
        // The last movement is delivered before the release, so it can still begin a drag and
        // thereby prevent a click.
        if (input.changed) state.pointer.Release();
    }
    // Over the host the wheel is emptied as it is read, which leaves nothing for the game.
    if (input.wheel != Vector2()) state.pointer.Scroll(isHosts() ? std::exchange(input.wheel, {}) : input.wheel);
}

}  // namespace

bool EventSystem::Enabled() {
    return Static<EventState>().enabled;
}

void EventSystem::SetEnabled(bool value) {
    Static<EventState>().enabled = value;
}

Graphic* EventSystem::Raycast(Vector2 screenPoint) {
    auto& state = Static<EventState>();
    auto& drawables = state.drawables;
    Drawable::Sorted(drawables);
    // Walks from the back of the sorted list, where the topmost drawable is. The break below
    // counts on the System layer being sorted last.
    for (auto drawable = drawables.rbegin(); drawable != drawables.rend(); ++drawable) {
        if (!state.GameListens() && (*drawable)->sortingLayer != SortingLayer::System) break;
        auto* canvas = (*drawable)->IsScreenSpace() ? dynamic_cast<Canvas*>(*drawable) : nullptr;
        if (Graphic* graphic = canvas ? canvas->Raycast(screenPoint) : nullptr) return graphic;
    }
    return nullptr;
}

bool EventSystem::Reaches(Vector2 screenPoint, const GameObject& target) {
    const Graphic* graphic = Raycast(screenPoint);
    return graphic && graphic->GetTransform().IsChildOf(target.GetTransform());
}

Component* EventSystem::Focus() {
    return Static<EventState>().focus.Get();
}

void EventSystem::SetFocus(Component* component) {
    // The focus is replaced before OnFocusLost runs, so a handler that clears the focus again from
    // there finds nothing to do and does not recurse.
    Component* before = std::exchange(Static<EventState>().focus, component).Get();
    if (before == component) return;
    if (auto* handler = dynamic_cast<IKeyboardHandler*>(before)) RunLogged([&] { handler->OnFocusLost(); });
}

void EventSystem::Process() {
    auto& state = Static<EventState>();
    auto& input = Static<InputState>();
    // Read before the keys are processed: Escape may close the last capture, and a press in that
    // same frame must still be hidden from the game.
    const bool captured = !state.captures.empty();
    ProcessKeys(state, input);
    ProcessPointer(state, input, captured);
}

void InputCapture::OnEnable() {
    Static<EventState>().captures.push_back(this);
}

void InputCapture::OnDisable() {
    // The others keep their order, so Escape passes to the capture enabled before this one.
    std::erase(Static<EventState>().captures, this);
}

}  // namespace engine
