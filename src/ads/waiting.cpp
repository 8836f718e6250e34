/*
 * Runs delayed callbacks as coroutines of the app object and measures elapsed time.
 */
#include "ads/waiting.h"

namespace Varnolt::Ads {
namespace {
// Parameters are taken by value because the coroutine outlives the CallAfter call.
engine::Routine WaitAndCall(double seconds, engine::Action call) {
    co_yield engine::Seconds{seconds};
    call();
}
}  // namespace

engine::RoutineHandle CallAfter(double seconds, engine::Action call) {
    return Core::App::Coroutine(WaitAndCall(seconds, std::move(call)));
}

double SecondsSince(engine::WallTime moment) {
    return std::chrono::duration<double>(engine::Time::Now() - moment).count();
}

}  // namespace Varnolt::Ads
