/*
 * Flattens the tree below a canvas into graphics and the scopes that groups and masks open around
 * them. Prepare rebuilds both lists when the hierarchy has changed, but works out the scopes'
 * alpha, clip and pointer blocking on every call, since those can change without it. Draw walks
 * the graphics forward, so later ones land on top, and Raycast walks them backward to meet the
 * topmost first.
 */
#include "engine/ui/canvas.h"

#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/platform/application.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"

namespace engine {
namespace {

struct Canvases {
    std::vector<Canvas*> enabled;
};

template <class T>
T* Running(const GameObject& object) {
    T* component = object.GetComponent<T>();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

// A rectangle without a size still counts, as a text may reach out of one.
bool Touches(const Rect& area, const Rect& clip) {
    return !clip.IsEmpty() && area.x <= clip.Max().x && clip.x <= area.Max().x && area.y <= clip.Max().y &&
           clip.y <= area.Max().y;
}

}  // namespace

Canvas::Canvas(int order, Scaling scaling) : scaling(scaling) {
    sortingLayer = SortingLayer::UI;
    sortingOrder = order;
}

Canvas& Canvas::Create(std::string name, int order, Scaling scaling) {
    auto& canvas = GameObject::Create(std::move(name)).AddComponent<Canvas>(order, scaling);
    canvas.FitToScreen();
    return canvas;
}

const std::vector<Canvas*>& Canvas::All() {
    return Static<Canvases>().enabled;
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    Static<Canvases>().enabled.push_back(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    std::erase(Static<Canvases>().enabled, this);
}

bool Canvas::IsRoot() const {
    return !Object().Parent() || !Object().Parent()->GetComponentInParent<Canvas>();
}

float Canvas::ScaleFactor() const {
    // A nested canvas takes the factor of its root, however deep it lies.
    if (!IsRoot()) return Object().Parent()->GetComponentInParent<Canvas>()->ScaleFactor();
    // A screen 2484 pixels wide gives a factor of 2, and FitToScreen then makes the canvas 2484 /
    // 2 = 1242 units wide.
    return scaling == Scaling::WithScreenWidth ? Screen::Size().x / kReferenceWidth : 1;
}

void Canvas::FitToScreen() {
    if (!IsRoot()) return;
    const float scale = ScaleFactor();
    Transform& transform = GetTransform();
    transform.SetLocalScale(Vector3(scale));
    transform.SetSize(Screen::Size() / scale);
    // With the pivot at its own fraction of the screen, the canvas covers the screen from the
    // world's origin whatever the pivot is.
    transform.SetPosition({Screen::Size() * transform.Pivot(), 0});
}

// Returns the scope for what follows: a new one if the object has a running group, otherwise the
// one passed in. Scopes are named by index because the vector may move as it grows.
std::size_t Canvas::OpenGroup(const GameObject& object, std::size_t outer) {
    const auto* group = Running<CanvasGroup>(object);
    if (!group) return outer;
    scopes.push_back({.outer = outer, .group = group});
    return scopes.size() - 1;
}

void Canvas::Collect(const GameObject& object, std::size_t scope) {
    scope = OpenGroup(object, scope);
    for (Component* component : object.Components()) {
        auto* graphic = component->IsActiveAndEnabled() ? dynamic_cast<Graphic*>(component) : nullptr;
        if (graphic) entries.push_back({graphic, scope});
    }
    if (object.GetTransform().Children().empty()) return;
    // Opened after the object's own graphics were entered, so a mask clips the children but not
    // the object that carries it.
    if (const auto* mask = Running<RectMask>(object)) {
        scopes.push_back({.outer = scope, .mask = mask});
        scope = scopes.size() - 1;
    }
    for (const Transform* child : object.GetTransform().Children()) {
        const GameObject& below = child->Object();
        // A canvas component ends the walk here even when it is disabled, and everything below it
        // is left out too.
        if (below.ActiveInHierarchy() && !below.GetComponent<Canvas>()) Collect(below, scope);
    }
}

void Canvas::Prepare() {
    if (hierarchy.Changed()) {
        // Scope 0 keeps its defaults: full alpha, no clip, and the pointer is caught.
        scopes.assign(1, {});
        entries.clear();
        std::size_t scope = 0;
        // Groups above a nested canvas still fade and block it, while masks there open no scope.
        // The nearest group comes first, which does no harm, as the order changes neither a
        // product of alphas nor a chain of conditions.
        for (const GameObject* above = Object().Parent(); above; above = above->Parent())
            scope = OpenGroup(*above, scope);
        Collect(Object(), scope);
    }
    // A scope is added after its outer one, so a single forward pass finds the outer values ready.
    // A group at 0.5 inside another at 0.5 gives 0.25.
    for (std::size_t i = 1; i < scopes.size(); ++i) {
        Scope& scope = scopes[i];
        const Scope& outer = scopes[scope.outer];
        scope.alpha = outer.alpha * (scope.group ? Clamp01(scope.group->alpha) : 1);
        scope.catchesPointer = outer.catchesPointer && (!scope.group || scope.group->blocksRaycasts);
        scope.clip = outer.clip;
        if (scope.mask)
            scope.clip = outer.clip ? outer.clip->Intersection(scope.mask->ClipRect()) : scope.mask->ClipRect();
    }
}

void Canvas::Draw(DrawList& list, const Affine2& view) {
    Prepare();
    for (const Entry& entry : entries) {
        const Scope& scope = scopes[entry.scope];
        Graphic& graphic = *entry.graphic;
        Color tint = graphic.GetColor() * graphic.tint;
        tint.a *= scope.alpha;
        if (tint.a <= 0) continue;
        const Affine2 toScreen = view * graphic.GetTransform().ToWorld2D();
        // A transform that flattens the graphic to a line or a point leaves no area to draw.
        if (toScreen.Determinant() == 0) continue;
        if (scope.clip && !Touches(graphic.GetTransform().WorldBounds(), *scope.clip)) continue;
        // Bounds are compared in world units above, but the draw list gets the clip after the view
        // is applied.
        const auto clip = scope.clip ? std::optional(view.Bounds(*scope.clip)) : std::nullopt;
        RunLogged([&] {
            for (const Graphic::Piece& piece : graphic.Pieces()) {
                if (!piece.mesh.indices.empty()) list.Add(piece.mesh, piece.paint, toScreen, tint, clip);
            }
        });
    }
}

Graphic* Canvas::Raycast(Vector2 screenPoint) {
    Prepare();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const Scope& scope = scopes[entry->scope];
        // Alpha is not looked at here: a group faded to 0 is skipped by Draw, yet its graphics can
        // catch the pointer while blocksRaycasts is on.
        if (!entry->graphic->raycastTarget || !scope.catchesPointer) continue;
        // The screen point needs no conversion, as a canvas's world units are pixels.
        if (scope.clip && !scope.clip->Contains(screenPoint)) continue;
        if (entry->graphic->Contains(screenPoint)) return entry->graphic;
    }
    return nullptr;
}

}  // namespace engine
