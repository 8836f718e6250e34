/*
 * Keeps scenes, objects and components, and runs component hooks as their state changes. Building,
 * moving and switching objects first alter plain state; Refresh then compares that state with what
 * each component was last told and runs the hooks that are due. Destruction has two stages:
 * DestroyNow runs the last hooks and expires the references, while the memory stays until Sweep.
 * Loops that are calling hooks therefore still hold valid pointers when a hook destroys something.
 */
#include "engine/scene/world.h"

#include "engine/base/log.h"

namespace engine {

Scene& World::AddScene(std::string name, int buildIndex) {
    return *scenes.emplace_back(std::make_unique<Scene>(std::move(name), buildIndex));
}

void World::RemoveScene(Scene& scene) {
    while (!scene.roots.empty()) DestroyNow(scene.roots.front()->Object());
    const auto owned = std::ranges::find(scenes, &scene, &std::unique_ptr<Scene>::get);
    // The kept scene is not in this list, so it is only emptied and remains usable.
    if (owned == scenes.end()) return;
    scene.Expire();
    deadScenes.push_back(std::move(*owned));
    scenes.erase(owned);
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> loaded;
    loaded.reserve(scenes.size() + 1);
    for (const auto& scene : scenes) loaded.push_back(scene.get());
    return loaded;
}

Scene& World::ActiveScene() {
    return scenes.empty() ? AddScene("Untitled", -1) : *scenes.front();
}

void World::Build(Scene* scene, const Action& builder) {
    // With no scene given, a nested build goes on filling the outer one's scene.
    Scene* const outerScene = std::exchange(sceneBeingBuilt, scene ? scene : sceneBeingBuilt);
    ++buildDepth;
    RunLogged(builder);
    --buildDepth;
    sceneBeingBuilt = outerScene;
    if (buildDepth > 0) return;

    const auto made = std::exchange(unbuilt, {});
    // All are marked before any is refreshed: a hook of the first may switch on an object holding
    // the second, whose Refresh would do nothing while it is not yet built.
    for (const auto& component : made) {
        if (component) component->built = true;
    }
    for (const auto& component : made) {
        if (component) Refresh(*component);
    }
}

GameObject& World::NewObject(std::string name, GameObject* parent) {
    if (parent && !parent->IsAlive()) ThrowEmptyRef(typeid(parent));
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject& object = *owned;
    objects.emplace(&object, std::move(owned));
    if (parent) {
        object.transform->parent = parent->transform.get();
        object.layer = parent->layer;
        // Taken straight from the parent, which needs no Refresh because the object has no
        // components yet.
        object.activeInHierarchy = parent->activeInHierarchy;
    } else {
        object.scene = sceneBeingBuilt ? sceneBeingBuilt : &ActiveScene();
    }
    // The list depends on the parent or scene, so this comes after both are settled.
    object.transform->Siblings().push_back(object.transform.get());
    NoteHierarchyChange();
    return object;
}

void World::Adopt(Component& component) {
    component.buildOrder = ++componentsMade;
    components.push_back(&component);
    // Retired before it is ever marked as built, so none of its hooks run; Sweep frees it.
    if (!component.object->IsAlive()) return Retire(component);
    if (buildDepth > 0) {
        unbuilt.emplace_back(component);
    } else {
        component.built = true;
        Refresh(component);
    }
}

void World::Move(GameObject& object, Transform* parent, Scene* scene) {
    if (object.dying) return;
    if (parent && !parent->IsAlive()) ThrowEmptyRef(typeid(parent));
    Transform& transform = *object.transform;
    // Must come before the parent and scene change, as Siblings() would then give the new list.
    std::erase(transform.Siblings(), &transform);
    transform.parent = parent;
    object.scene = parent ? nullptr : scene;
    transform.Siblings().push_back(&transform);
    transform.Invalidate();
    NoteHierarchyChange();
}

void World::SpreadActivity(GameObject& object, std::vector<Ref<Component>>& affected) {
    const bool active = object.activeSelf && !object.dying && (!object.Parent() || object.Parent()->activeInHierarchy);
    // Children depend on this object only through its activity, so when that stays the same
    // nothing below can change either.
    if (active == object.activeInHierarchy) return;
    object.activeInHierarchy = active;
    NoteHierarchyChange();
    for (Component* component : object.components) {
        if (!active && component->awake) component->StopAllCoroutines();
        affected.emplace_back(component);
    }
    for (Transform* child : *object.transform->children) SpreadActivity(child->Object(), affected);
}

void World::Refresh(GameObject& object) {
    // The whole tree changes before any hook runs, so that each hook sees the new state.
    std::vector<Ref<Component>> affected;
    SpreadActivity(object, affected);
    std::ranges::sort(affected, {}, [](const auto& component) { return *component->buildOrder; });
    for (const auto& component : affected) {
        if (component) Refresh(*component);
    }
}

void World::Refresh(Component& component) {
    const auto isActive = [&] { return component.built && !component.dying && component.object->activeInHierarchy; };
    // The flag is set before the call, so a Refresh from within Awake cannot run it twice. A
    // disabled component still gets Awake, as long as its object is active.
    if (isActive() && !std::exchange(component.awake, true)) RunLogged([&] { component.Awake(); });

    // Asked afresh, since Awake may have disabled or destroyed the component or switched off its
    // object.
    const bool shouldRun = isActive() && component.enabled;
    // Recorded before the hook runs, so a nested Refresh compares with the new state and does not
    // repeat OnEnable or OnDisable.
    if (shouldRun == std::exchange(component.running, shouldRun)) return;
    NoteHierarchyChange();
    // Switching off and on before the first Start queues it twice; RunStart skips the second
    // entry.
    if (shouldRun && !component.started) unstarted.emplace_back(component);
    RunLogged([&] { shouldRun ? component.OnEnable() : component.OnDisable(); });
}

void World::DestroyNow(GameObject& object) {
    if (std::exchange(object.dying, true)) return;
    // Now that the object is dying it counts as inactive, so this runs OnDisable throughout the
    // tree before the first OnDestroy.
    Refresh(object);

    // Every OnDestroy of the tree runs while all of the tree can still be reached.
    for (Component* component : object.GetComponentsInChildren<Component>(true)) {
        // A component that never woke gets no OnDestroy, but is marked as dying all the same.
        if (!std::exchange(component->dying, true) && component->awake) RunLogged([&] { component->OnDestroy(); });
    }
    if (!object.IsAlive()) return;  // a hook destroyed an ancestor
    std::erase(object.transform->Siblings(), object.transform.get());
    object.ForEachInTree(true, [this](GameObject& dead) {
        while (!dead.components.empty()) Retire(*dead.components.back());
        dead.dying = true;
        dead.Expire();
        dead.transform->Expire();
        deadObjects.push_back(&dead);
    });
}

void World::DestroyNow(Component& component) {
    if (std::exchange(component.dying, true)) return;
    Refresh(component);
    if (component.awake) RunLogged([&] { component.OnDestroy(); });
    // OnDestroy may have destroyed the whole object, which retires this component already.
    if (component.IsAlive()) Retire(component);
}

void World::Retire(Component& component) {
    component.dying = true;
    component.running = false;
    component.Expire();
    std::erase(component.object->components, &component);
    // It also stays in `components` until Sweep, because the hook loops walk that list by index
    // and a removal would shift the rest.
    deadComponents.push_back(&component);
    NoteHierarchyChange();
}

void World::RunStart() {
    // A Start may enable further components, which are started in another round of the same call.
    while (!unstarted.empty()) {
        auto due = std::exchange(unstarted, {});
        // Empty references go first, as the sort reads through each one.
        std::erase_if(due, [](const auto& component) { return !component; });
        std::ranges::sort(due, {}, [](const auto& component) { return *component->buildOrder; });
        for (const auto& component : due) {
            // An earlier Start may have destroyed or disabled this one. If disabled, it leaves the
            // queue unstarted, and Refresh queues it again once it is enabled.
            if (!component || !component->running || std::exchange(component->started, true)) continue;
            RunLogged([&] { component->Start(); });
        }
    }
}

void World::RunHook(void (Component::*hook)()) {
    RunStart();
    // The count is fixed beforehand: if the second of three components adds a fourth, the fourth
    // waits for the next run. An index also survives the list growing, where an iterator might
    // not.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        // A component enabled during this loop is running but has not had its Start, so it is
        // passed over.
        if (component.running && component.started) RunLogged([&] { (component.*hook)(); });
    }
}

void World::ForEachRunning(const std::function<void(Component&)>& call) {
    // Unlike RunHook, this neither runs Start first nor asks for it, so a component may be
    // notified before its Start.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        if (components[i]->running) RunLogged([&] { call(*components[i]); });
    }
}

void World::NotifyPause(bool paused) {
    ForEachRunning([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
    ForEachRunning([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::NotifyQuit() {
    ForEachRunning([](Component& component) { component.OnApplicationQuit(); });
}

void World::Sweep() {
    // OnDestroy may doom more, which lands in the emptied lists and is handled in the next round.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (const auto& component : std::exchange(doomedComponents, {})) {
            if (component) DestroyNow(*component);
        }
        for (const auto& object : std::exchange(doomedObjects, {})) {
            if (object) DestroyNow(*object);
        }
    }
    // The order matters from here on: the list is filtered while the dead components can still be
    // asked, then they are freed through their objects, and only then the objects themselves.
    if (!deadComponents.empty()) std::erase_if(components, [](Component* component) { return !component->IsAlive(); });
    for (Component* dead : std::exchange(deadComponents, {})) {
        std::erase_if(dead->object->ownedComponents, [dead](const auto& owned) { return owned.get() == dead; });
    }
    for (GameObject* dead : std::exchange(deadObjects, {})) objects.erase(dead);
    deadScenes.clear();
}

void World::DestroyEverything() {
    while (!scenes.empty() || !kept.roots.empty()) RemoveScene(scenes.empty() ? kept : *scenes.back());
    Sweep();
}

}  // namespace engine
