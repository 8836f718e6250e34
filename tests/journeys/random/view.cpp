/*
 * Walks the scene once and sorts what it finds by name: the objects that take the pointer, and the
 * screens that certain objects give away. The lists hold bare pointers, so a view must not outlive
 * those objects; Act makes a new one before it chooses what to do. Whether a control can really be
 * touched is asked later, point by point.
 */
#include "journeys/random/view.h"

#include <unordered_map>

#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "engine/ui/events/event_system.h"

using namespace engine;

namespace {

// From an object that is active only there, to the screen.
const std::unordered_map<std::string_view, std::string_view> kScreens = {
    {"loader.logo", "maker's logo"},
    {"loader.logos", "maker's logo"},  // beside a partner's, in a build that has one
    {"loader.bar", "loader"},
    {"splash", "splash"},
    {"title.studio", "title"},
    {"consent.agree_all", "consent"},
    {"consent.continue", "terms"},
    {"settings", "settings"},
    {"settings.languages", "languages"},
    {"credits", "credits"},
    {"fade", "transition"},
    {"popup.question", "question"},
    {"popup.notice", "notice"},
    {"custom", "customisation"},
    {"color_editor", "colour editor"},
    {"studio.dolls", "doll list"},
    {"studio.items", "item menu"},
    {"studio.show_menus", "menus put away"},
    {"selection.handle", "selection"},
    {"canvas.doll", "placed doll"},
    {"canvas.sticker", "placed sticker"},
    {"canvas.frame", "placed frame"},
    {"bubble.palette", "bubble palette"},
    {"capture.controls", "camera"},
    {"capture.notice", "camera's notice"},
    {"shop.panel", "shop"},
    {"shop.items", "shop details"},
    {"picker", "photo picker"},
    {"share", "share sheet"},
    {"ad.banner", "banner"},
    {"ad.picture", "full-screen ad"},
    {"ad.countdown", "rewarded ad"},
};

bool TakesPointer(const Component* component) {
    // Remembered by class, since the casts would cost more than the game's own frame.
    static std::unordered_map<const std::type_info*, bool> answers;
    // A new class goes in as false and is then put through the casts; a known one is answered by
    // this one lookup. The key is the class of the object itself, not Component, so the pointer
    // must not be null.
    const auto [answer, isNew] = answers.try_emplace(&typeid(*component));
    if (isNew) {
        answer->second = dynamic_cast<const IPointerClickHandler*>(component) ||
                         dynamic_cast<const IPointerDownHandler*>(component) ||
                         dynamic_cast<const IDragHandler*>(component);
    }
    return answer->second;
}

}  // namespace

View::View() {
    SceneManager::ForEachObject(false, [this](GameObject& object) {
        // An object is listed once, however many of its components take the pointer.
        if (std::ranges::any_of(object.Components(), TakesPointer)) controls[object.Name()].push_back(&object);
        if (const auto screen = kScreens.find(object.Name()); screen != kScreens.end())
            screens.push_back(screen->second);
    });
}

std::set<std::string_view> View::AllScreens() {
    std::set<std::string_view> all;
    // Several objects may stand for one screen, as loader.logo and loader.logos do, and the set
    // merges them. The names are literals, so they may be kept after a view is gone.
    for (const auto& [object, screen] : kScreens) all.insert(screen);
    return all;
}

std::optional<Vector2> View::Reach(std::string_view name) const {
    const auto named = controls.find(name);
    if (named == controls.end()) return std::nullopt;
    // Tries the centre of each object in turn and takes the first that is not covered. The caller
    // gets the same empty answer for a name that is absent and for one whose centres are all out
    // of reach.
    for (const GameObject* control : named->second) {
        const Vector2 centre = control->GetTransform().WorldBounds().Center();
        if (Reaches(centre, *control)) return centre;
    }
    return std::nullopt;
}

bool View::Reaches(Vector2 point, const GameObject& control) {
    // A point off the screen is turned down before the event system is asked.
    return WholeScreen().Contains(point) && EventSystem::Reaches(point, control);
}

Rect WholeScreen() {
    return Rect::FromCorners({}, Screen::Size());
}
