#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "core/fsm/simple_state.h"
#include "core/text/value_text.h"

namespace Varnolt::Util::SimpleFSM {

// Switches between states that the caller builds. Misuse logs an error and changes nothing.
template <class TKey>
class SimpleStateMachine : public engine::Tracked {
public:
    using StatePtr = std::shared_ptr<SimpleState<TKey>>;
    using StateSet = std::map<TKey, StatePtr>;

    bool IsInited() const { return _isInited; }
    virtual SimpleState<TKey>* CurrentState() const { return _currentState.get(); }
    virtual TKey CurrentStateKey() const { return _currentState ? _currentState->StateKey() : TKey(); }

    // Releases the machine first. The map is shared with the caller, not copied. No state is started.
    virtual void Init(std::shared_ptr<StateSet> stateSet, engine::Ref<engine::Component> coroutineOwner,
                      const std::any& initParam) {
        Release();
        if (!stateSet) return Fail("Init", kNoStates);
        if (!coroutineOwner) {
            return Fail("Init", "coroutineOwner 가 없습니다. 상태 내부에서 코루틴을 사용하지 못할 수 있습니다.");
        }
        _stateSet = std::move(stateSet);
        const auto change = [this](const TKey& key, const std::any& param) { ChangeState(key, param); };
        for (const auto& [key, state] : StateSet(*_stateSet)) {
            if (state) state->Init(coroutineOwner, engine::WhileAlive(this, change), initParam);
        }
        _coroutineOwner = std::move(coroutineOwner);
        _isInited = true;
    }

    virtual void Update() {
        if (const StatePtr state = _currentState) state->Update();
    }

    // Releases every state and empties the caller's map. The running state is not finished.
    virtual void Release() {
        _currentState = nullptr;
        _isInited = false;
        _coroutineOwner = nullptr;
        const auto states = std::exchange(_stateSet, nullptr);
        if (!states) return;
        for (const auto& [key, state] : *states) {
            if (state) state->Release();
        }
        states->clear();
    }

    // The states are told each other's own keys, not those of the map. The running state may be started again.
    virtual void ChangeState(const TKey& key, const std::any& param = {}) {
        if (!_stateSet) return Fail("ChangeState", kNoStates);
        const auto entry = _stateSet->find(key);
        if (entry == _stateSet->end()) {
            return Fail("ChangeState", "변경할 상태를 찾을 수 없습니다. 변경할 상태: " + ValueText(key));
        }
        const StatePtr previous = _currentState, next = entry->second;
        if (!next) return Fail("ChangeState", "변경할 상태가 정상이 아닙니다. 변경할 상태: " + ValueText(key));

        const TKey previousKey = previous ? previous->StateKey() : TKey();
        if (previous) previous->Finish(next->StateKey());
        _currentState = next;
        next->Start(previousKey, param);
    }

protected:
    bool _isInited = false;
    engine::Ref<engine::Component> _coroutineOwner;
    std::shared_ptr<StateSet> _stateSet;
    StatePtr _currentState;  // copied for each call into it, since a state may release the machine

private:
    static constexpr std::string_view kNoStates = "사용할 상태가 하나도 없습니다.";

    static void Fail(std::string_view operation, std::string_view reason) {
        engine::Log::Error(engine::Format("[SimpleFSM.SimpleStateMachine.{}] {}", operation, reason));
    }
};

}  // namespace Varnolt::Util::SimpleFSM
