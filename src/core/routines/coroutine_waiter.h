#pragma once

#include <memory>
#include <utility>

#include "core/routines/coroutine_util.h"

namespace Varnolt::Util {

// A signal that resets itself: each Signal lets one Wait go, whether that began before it or begins after.
class CoroutineWaiter {
public:
    engine::Routine Wait() const {
        return CoroutineUtil::WaitWhile([isWait = _isWait] { return std::exchange(*isWait, true); });
    }

    void Signal() { *_isWait = false; }

private:
    std::shared_ptr<bool> _isWait = std::make_shared<bool>(true);  // a wait may outlive its waiter
};

}  // namespace Varnolt::Util
