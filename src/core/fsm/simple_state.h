#pragma once

#include <any>
#include <functional>
#include <string_view>

#include "core/routines/behaviour_extensions.h"
#include "engine/base/format.h"
#include "engine/base/log.h"

namespace Varnolt::Util::SimpleFSM {

// One state of a SimpleStateMachine. A subclass gives its key and overrides the hooks that it needs.
template <class TKey>
class SimpleState {
public:
    using OnChangeState = std::function<void(const TKey& key, const std::any& param)>;

    virtual ~SimpleState() = default;
    virtual TKey StateKey() const = 0;

    // Releases the state first, so _Release also runs before the first _Init.
    void Init(engine::Ref<engine::Component> coroutineOwner, OnChangeState onChangeState,
              const std::any& initParam = {}) {
        Release();
        _coroutineOwner = std::move(coroutineOwner);
        _onChangeState = std::move(onChangeState);
        _Init(initParam);
    }

    // Routines that the state started go on, and _Release can no longer stop them.
    void Release() {
        _coroutineOwner = nullptr;
        _onChangeState = nullptr;
        _Release();
    }

    void Start(const TKey& preStateKey, const std::any& startParam = {}) { _Start(preStateKey, startParam); }
    void Finish(const TKey& nextStateKey) { _Finish(nextStateKey); }
    void Update() { _Update(); }

protected:
    SimpleState() = default;

    virtual void _Init(const std::any& /*initParam*/) {}
    virtual void _Release() {}
    virtual void _Start(const TKey& /*preStateKey*/, const std::any& /*startParam*/) {}
    virtual void _Finish(const TKey& /*nextStateKey*/) {}
    virtual void _Update() {}

    engine::RoutineHandle StartCoroutine(engine::Routine routine) {
        return HasHostFor("StartCoroutine") ? _coroutineOwner->StartCoroutine(std::move(routine))
                                            : engine::RoutineHandle();
    }

    void SwapCoroutine(engine::RoutineHandle& handle, engine::Routine routine) {
        if (HasHostFor("SwapCoroutine"))
            BehaviourExtensions::SwapCoroutine(*_coroutineOwner, handle, std::move(routine));
    }

    void StopCoroutine(const engine::RoutineHandle& handle) {
        if (_coroutineOwner) _coroutineOwner->StopCoroutine(handle);
    }

    void ReleaseCoroutine(engine::RoutineHandle& handle) { StopCoroutine(std::exchange(handle, {})); }

    void ChangeState(const TKey& key, const std::any& param = {}) {
        // A copy, since the change may release this state.
        if (const OnChangeState change = _onChangeState) change(key, param);
    }

private:
    bool HasHostFor(std::string_view operation) const {
        if (_coroutineOwner) return true;
        engine::Log::Error(
            engine::Format("[SimpleFSM.SimpleState.{}] 코루틴을 사용할 수 있는 상태가 아닙니다.", operation));
        return false;
    }

    engine::Ref<engine::Component> _coroutineOwner;
    OnChangeState _onChangeState;
};

}  // namespace Varnolt::Util::SimpleFSM
