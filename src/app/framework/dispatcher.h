#pragma once

#include <optional>
#include <queue>

#include "engine/scene/component.h"

// Runs work from any thread on the main thread, in the order registered.
class Dispatcher : public engine::Component {
public:
    ~Dispatcher() override;

    // Main thread. Makes sure that there is a dispatcher, kept across scene changes.
    static void Init();
    static void ResetDomain();

    // Any thread. False when there is no dispatcher, and the work is dropped.
    static bool Register(engine::Action action);
    static bool Register(engine::Routine routine);

protected:
    void Awake() override { Init(); }
    // An action that throws leaves those behind it for the next frame.
    void Update() override;
    void OnDestroy() override { StepDown(); }

private:
    std::optional<engine::Action> TakeNext();
    void StepDown();

    std::queue<engine::Action> queued;
};
