#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/fresh.h"
#include "engine/base/ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

namespace engine {

// A behaviour attached to an object. Its object is known from Awake on, not in its constructor.
class Component : public Tracked {
public:
    Component() = default;
    Component& operator=(const Component&) = delete;

    GameObject& Object() const { return **object; }
    Transform& GetTransform() const { return object->GetTransform(); }
    template <class T>
    T* GetComponent() const {
        return object->GetComponent<T>();
    }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // True from OnEnable to OnDisable.
    bool IsActiveAndEnabled() const { return running; }

    // The first step runs inside this call. Deactivating the object stops the routine; disabling the component does
    // not. On an inactive object it logs an error and starts nothing.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle) { handle.Stop(); }
    void StopAllCoroutines();

    // Delayed calls, in game time. They go on while the object is inactive, and are dropped when it is destroyed.
    void Invoke(Action call, double seconds) { Invoke("", std::move(call), seconds); }
    void Invoke(std::string name, Action call, double seconds);
    void InvokeRepeating(std::string name, Action call, double seconds, double interval);
    // Without a name, these two stand for all the component's calls.
    void CancelInvoke(std::string_view name = {});
    bool IsInvoking(std::string_view name = {}) const;

protected:
    // For copying an object: the copy has this one's fields and is enabled alike, but has no object and no hook has
    // run on it. A field that the copy must not share, such as a routine's handle, is a Fresh one, so that a component
    // needs no copy constructor of its own.
    Component(const Component&) = default;

    // The first time the object is active in the hierarchy, and never before its builder has finished.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Before the first Update.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    // Only if Awake has run.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class World;
    friend class GameObject;

    bool enabled = true;
    Fresh<GameObject*> object;
    Fresh<ComponentCopier> copier;
    Fresh<std::uint64_t> buildOrder;
    Fresh<bool> built, awake, running, started, dying;
};

// A base for a component that a copy of its object leaves out, with an error. A field that cannot be copied leaves its
// component out by itself when the language can tell, as with a std::unique_ptr or a std::optional of one; held in a
// container or a std::function it cannot be told, and its component derives from this, or holds it as a Fresh one.
class NotCopied {
public:
    NotCopied() = default;
    NotCopied(const NotCopied&) = delete;
    NotCopied& operator=(const NotCopied&) = delete;

protected:
    ~NotCopied() = default;
};

}  // namespace engine
