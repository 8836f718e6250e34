#include "app/framework/dispatcher.h"

#include <mutex>

#include "engine/scene/scene.h"

namespace {
// A true global, since other threads may not touch the engine's statics. Only the main thread changes `main`, which
// never outlives its dispatcher; the lock also guards that dispatcher's queue.
struct {
    std::mutex lock;
    Dispatcher* main = nullptr;
} shared;

void SetMain(Dispatcher* dispatcher) {
    const std::scoped_lock guard(shared.lock);
    shared.main = dispatcher;
}
}  // namespace

Dispatcher::~Dispatcher() {
    StepDown();
}

void Dispatcher::Init() {
    if (!shared.main) SetMain(engine::FindObjectOfType<Dispatcher>());
    if (!shared.main) SetMain(&engine::GameObject::Create("[Dispatcher]").AddComponent<Dispatcher>());
    engine::DontDestroyOnLoad(shared.main->Object());
}

void Dispatcher::ResetDomain() {
    SetMain(nullptr);
}

bool Dispatcher::Register(engine::Action action) {
    const std::scoped_lock guard(shared.lock);
    if (shared.main) shared.main->queued.push(std::move(action));
    return shared.main != nullptr;
}

bool Dispatcher::Register(engine::Routine routine) {
    return Register([waiting = std::make_shared<engine::Routine>(std::move(routine))] {
        if (shared.main) shared.main->StartCoroutine(std::move(*waiting));
    });
}

void Dispatcher::Update() {
    while (const auto action = TakeNext()) (*action)();
}

std::optional<engine::Action> Dispatcher::TakeNext() {
    const std::scoped_lock guard(shared.lock);
    if (queued.empty()) return std::nullopt;
    engine::Action next = std::move(queued.front());
    queued.pop();
    return next;
}

void Dispatcher::StepDown() {
    if (shared.main == this) SetMain(nullptr);
}
