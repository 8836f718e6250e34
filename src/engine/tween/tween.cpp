/*
 * Moves values over time through one static list of shared states. Start adds a state and returns
 * a handle that refers to it weakly, so calls through the handle do nothing once the list has
 * dropped the state. StepAll advances the active states, turning elapsed time into a pass and an
 * eased fraction for the apply function. Killing only marks a state as ended, and the next StepAll
 * removes it.
 */
#include "engine/tween/tween.h"

#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/base/time.h"

namespace engine {

struct Tween::State {
    bool IsActive() const { return !ended && !target.IsGone(); }

    void Step() {
        elapsed += unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        const double played = elapsed - delay;
        // Nothing is applied during the delay, so a tween made by To reads its start value only
        // after it.
        if (played < 0) return;
        // A length of zero ends at the first step even when the loops are endless, which also
        // keeps the division below from meeting a zero.
        ended = seconds <= 0 || (loops >= 0 && HasReached(played, seconds * loops));
        const double passes = ended ? std::max(loops, 1) : played / seconds;
        // At the end the last pass counts as full: two loops give passes 2 and pass 1, a fraction
        // of 1, where rounding down would give 0. With Yoyo that pass runs backward, so the tween
        // finishes at its start value.
        const double pass = ended ? passes - 1 : std::floor(passes);
        const bool backward = loopType == LoopType::Yoyo && std::fmod(pass, 2) == 1;
        // Read before apply runs, because apply may kill this tween, and that must not count as
        // completion.
        const bool completed = ended;
        apply(Evaluate(ease, static_cast<float>(backward ? 1 - (passes - pass) : passes - pass)));
        if (completed && onComplete) onComplete();
    }

    Owner target;
    double seconds;
    std::function<void(float)> apply;
    Action onComplete;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    double delay = 0, elapsed = 0;
    bool unscaled = false, ended = false;
};

struct Tween::Active {
    std::vector<std::shared_ptr<State>> tweens;
};

namespace {

template <class T>
Tween OfProperty(Transform& target, T (Transform::*get)() const, void (Transform::*set)(T), T end, float seconds) {
    // The bound functions keep the transform's address, and StepAll checks that the target still
    // exists before a step calls them.
    return Tween::To(target, std::bind_front(get, &target), std::bind_front(set, &target), end, seconds);
}

}  // namespace

Tween Tween::Start(Owner target, float seconds, std::function<void(float)> apply) {
    Tween tween;
    tween.state = Static<Active>().tweens.emplace_back(
        std::make_shared<State>(State{std::move(target), seconds, std::move(apply)}));
    return tween;
}

Tween Tween::Scale(Transform& target, Vector3 end, float seconds) {
    return OfProperty(target, &Transform::LocalScale, &Transform::SetLocalScale, end, seconds);
}

Tween Tween::Move(Transform& target, Vector3 end, float seconds) {
    return OfProperty(target, &Transform::Position, &Transform::SetPosition, end, seconds);
}

Tween Tween::LocalMove(Transform& target, Vector3 end, float seconds) {
    return OfProperty(target, &Transform::LocalPosition, &Transform::SetLocalPosition, end, seconds);
}

Tween Tween::AnchoredMove(Transform& target, Vector2 end, float seconds) {
    return OfProperty(target, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition, end, seconds);
}

Tween Tween::Size(Transform& target, Vector2 endSizeDelta, float seconds) {
    return OfProperty(target, &Transform::SizeDelta, &Transform::SetSizeDelta, endSizeDelta, seconds);
}

void Tween::KillAll(const Owner& target) {
    // Only marks them, so a callback may call this while StepAll is running.
    for (const auto& tween : Static<Active>().tweens) tween->ended |= tween->target == target;
}

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto tween = state.lock()) change(*tween);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([=](State& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([=](State& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([=](State& tween) {
        tween.loops = count;
        tween.loopType = type;
    });
}

Tween Tween::IgnoreTimeScale() const {
    return With([](State& tween) { tween.unscaled = true; });
}

Tween Tween::OnComplete(Action action) const {
    // Capturing by reference works because With calls the function before it returns.
    return With([&](State& tween) { tween.onComplete = std::move(action); });
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && tween->IsActive();
}

void Tween::Kill() const {
    With([](State& tween) { tween.ended = true; });
}

Until Tween::WaitForCompletion() const {
    return Until([tween = *this] { return !tween.IsActive(); });
}

void Tween::StepAll() {
    auto& tweens = Static<Active>().tweens;
    // Callbacks may start tweens and so grow the list. The copy keeps the loop valid and its
    // states alive, and a new tween waits for the next pass.
    const auto snapshot = tweens;
    for (const auto& tween : snapshot) {
        try {
            // Asked just before each step, as an earlier tween's callback may have ended this one
            // or destroyed its target.
            if (tween->IsActive()) tween->Step();
        } catch (...) {
            tween->ended = true;
            LogCurrentException();
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsActive(); });
}

}  // namespace engine
