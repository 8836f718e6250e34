/*
 * Turns a pointer position and the object under it into enter, exit, down, up, click, drag and
 * scroll calls. MoveTo must come first in a frame, because the other methods work from the
 * position, delta and hit it stores in the shared event. Press picks the receivers and keeps them
 * in touch; Drag may take the press away from some of them, and Release or Cancel ends it.
 */
#include "engine/ui/events/pointer_router.h"

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

// How far a tap may slip, as a share of the screen's width.
constexpr float kDragThreshold = 0.015F;

template <class Handler>
Handler* AsHandler(Component* component) {
    return component && component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

template <class Handler>
GameObject* Nearest(const Ref<GameObject>& start) {
    for (GameObject* object = start.Get(); object; object = object->Parent()) {
        if (std::ranges::any_of(object->Components(), AsHandler<Handler>)) return object;
    }
    return nullptr;
}

// Works on a copy of the component list, held by Ref, because a handler may destroy components or
// change the list. Each is tested again just before its call, so one disabled by an earlier
// handler is skipped.
template <class Handler>
void Send(const Ref<GameObject>& target, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!target) return;
    const std::vector<Ref<Component>> components(target->Components().begin(), target->Components().end());
    for (const auto& component : components) {
        if (auto* handler = AsHandler<Handler>(component.Get())) RunLogged([&] { (handler->*method)(event); });
    }
}

bool DragsAtOnce(const GameObject& object) {
    return std::ranges::any_of(object.Components(), [](Component* component) {
        const auto* handler = AsHandler<IDragHandler>(component);
        return handler && !handler->UsesDragThreshold();
    });
}

}  // namespace

void PointerRouter::MoveTo(Vector2 position, GameObject* hit) {
    event.delta = position - std::exchange(event.position, position);
    event.hit = hit;
    Hover(hit);
}

void PointerRouter::Hover(GameObject* hit) {
    // The chain is compared by its lowest object alone, so a change of parents above an unchanged
    // hit sends nothing.
    if (hit ? !hovered.empty() && hovered.front().Get() == hit : hovered.empty()) return;
    const auto before = std::exchange(hovered, {});
    for (GameObject* object = hit; object; object = object->Parent()) hovered.emplace_back(object);
    // Objects in both chains hear nothing. Going from a button's label to the button itself, the
    // label gets an exit and the button no second enter.
    for (const auto& object : before) {
        if (std::ranges::count(hovered, object) == 0) Send(object, &IPointerExitHandler::OnPointerExit, event);
    }
    for (const auto& object : hovered) {
        if (std::ranges::count(before, object) == 0) Send(object, &IPointerEnterHandler::OnPointerEnter, event);
    }
}

void PointerRouter::Press() {
    event.pressPosition = event.position;
    event.delta = {};
    event.moved = false;
    GameObject* pressed = Nearest<IPointerDownHandler>(event.hit);
    // Without a down handler, the nearest up handler still counts as pressed, so it hears of the
    // release.
    touch = {pressed ? pressed : Nearest<IPointerUpHandler>(event.hit), Nearest<IPointerClickHandler>(event.hit),
             Nearest<IDragHandler>(event.hit)};
    Send(touch->pressed, &IPointerDownHandler::OnPointerDown, event);
    Send(touch->dragged, &IDragHandler::OnPotentialDrag, event);
}

void PointerRouter::Drag() {
    if (!touch || event.delta == Vector2()) return;
    // Once set it stays set for the whole press, even if the pointer returns. On a screen 1000
    // pixels wide it takes more than 15 pixels.
    event.moved |= Length(event.position - event.pressPosition) > kDragThreshold * Screen::Size().x;
    if (!touch->dragged) return;
    if (!touch->dragging) {
        if (!event.moved && !DragsAtOnce(*touch->dragged)) return;
        touch->dragging = true;
        Send(touch->dragged, &IDragHandler::OnBeginDrag, event);
        // An object that handles both click and drag keeps its click; a button inside a scrolled
        // list loses it.
        if (touch->clicked != touch->dragged) touch->clicked = nullptr;
        // Cleared as it is sent, so that Release does not send a second OnPointerUp.
        if (touch->pressed != touch->dragged)
            Send(std::exchange(touch->pressed, nullptr), &IPointerUpHandler::OnPointerUp, event);
    }
    // The movement that begins a drag is also its first OnDrag.
    Send(touch->dragged, &IDragHandler::OnDrag, event);
}

void PointerRouter::Release() {
    if (!touch) return;
    // Taken out before any handler runs, so the press is already over if one of them calls back
    // into the router.
    const Touch ended = *std::exchange(touch, std::nullopt);
    // Decided before OnPointerUp, whose handlers may hide or move the object. Two nulls compare
    // equal, but Send ignores a null target.
    const bool clicks = ended.clicked.Get() == Nearest<IPointerClickHandler>(event.hit);
    Send(ended.pressed, &IPointerUpHandler::OnPointerUp, event);
    if (clicks) Send(ended.clicked, &IPointerClickHandler::OnPointerClick, event);
    if (ended.dragging) Send(ended.dragged, &IDragHandler::OnEndDrag, event);
}

void PointerRouter::Cancel() {
    // Up and end of drag still go out, so that a control does not stay pressed or dragged.
    if (touch) touch->clicked = nullptr;
    Release();
}

void PointerRouter::Scroll(Vector2 notches) {
    event.scrollDelta = notches;
    Send(Nearest<IScrollHandler>(event.hit), &IScrollHandler::OnScroll, event);
    event.scrollDelta = {};
}

}  // namespace engine
