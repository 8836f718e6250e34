#pragma once

#include <functional>
#include <utility>

#include "app/framework/app.h"
#include "engine/base/time.h"

namespace Varnolt::Ads {

// Empties the slot before it calls what was there, so that the callback may store a new request in it.
template <class... Params, class... Args>
void AnswerOnce(std::function<void(Params...)>& slot, Args... args) {
    if (const auto callback = std::exchange(slot, nullptr)) callback(args...);
}

// The wait is a routine of the app object, so it outlives the screen that asked.
engine::RoutineHandle CallAfter(double seconds, engine::Action call);

double SecondsSince(engine::WallTime moment);

}  // namespace Varnolt::Ads
