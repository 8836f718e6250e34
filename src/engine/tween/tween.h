#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

// A handle to a value on its way to another. A tween takes its first step, and reads its start value, in the next tween
// pass; it goes on while its target is inactive, and is dropped when its target is destroyed.
class Tween {
public:
    Tween() = default;

    // `apply` receives the eased progress.
    static Tween Start(Owner target, float seconds, std::function<void(float)> apply);

    template <class T, class Get, class Set>
    static Tween To(Owner target, Get get, Set set, T end, float seconds) {
        return Start(std::move(target), seconds, [=, start = std::optional<T>()](float t) mutable {
            if (!start) start = get();
            set(t == 1 ? end : LerpUnclamped(*start, end, t));
        });
    }

    static Tween Scale(Transform& target, Vector3 end, float seconds);
    static Tween Move(Transform& target, Vector3 end, float seconds);
    static Tween LocalMove(Transform& target, Vector3 end, float seconds);
    static Tween AnchoredMove(Transform& target, Vector2 end, float seconds);
    static Tween Size(Transform& target, Vector2 endSizeDelta, float seconds);

    // For anything with GetColor and SetColor.
    template <class Tinted>
    static Tween Tint(Tinted& target, Color end, float seconds) {
        return To(
            target, [&target] { return target.GetColor(); }, [&target](Color color) { target.SetColor(color); }, end,
            seconds);
    }
    template <class Tinted>
    static Tween Fade(Tinted& target, float endAlpha, float seconds) {
        return To(
            target, [&target] { return target.GetColor().a; },
            [&target](float alpha) { target.SetColor(target.GetColor().WithAlpha(alpha)); }, endAlpha, seconds);
    }

    // Stops all the tweens of a target where they are.
    static void KillAll(const Owner& target);

    // Out-quad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    // -1 loops for ever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween IgnoreTimeScale() const;
    Tween OnComplete(Action action) const;

    bool IsActive() const;
    void Kill() const;
    // For co_yield. It also ends when the tween is killed.
    Until WaitForCompletion() const;

    // For the engine's frame.
    static void StepAll();

private:
    struct State;
    struct Active;

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<State> state;
};

}  // namespace engine
