/*
 * Keeps the latest deeds as finished lines of text and prints them on a fatal signal, on a
 * sanitizer's report or when asked. The handlers take no argument of ours, so they find the trail
 * through `current`, which the constructor sets and the destructor clears.
 */
#include "journeys/random/trail.h"

#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <utility>

#include "engine/base/format.h"

namespace {

constexpr std::size_t kDeedsKept = 60;

// The address sanitizer has its own handler for bad addresses.
#ifdef __SANITIZE_ADDRESS__
constexpr int kFatalSignals[] = {SIGABRT, SIGINT, SIGTERM};
#else
constexpr int kFatalSignals[] = {SIGABRT, SIGINT, SIGTERM, SIGSEGV, SIGFPE};
#endif

const Trail* current = nullptr;

void PrintOnce() {
    // Cleared before printing, so that an abort that follows a sanitizer's report does not print
    // the trail again.
    if (const Trail* trail = std::exchange(current, nullptr)) trail->Print();
}

void OnFatalSignal(int signal) {
    PrintOnce();
    // With the default action back in place, the second raise ends the process by the same signal,
    // as if it had not been caught.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

// The sanitizers call these before they report.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" void __asan_on_error() {
    PrintOnce();
}
extern "C" void __ubsan_on_report() {
    PrintOnce();
}
// NOLINTEND(bugprone-reserved-identifier)

Trail::Trail(std::uint64_t seed) : seed(seed) {
    current = this;
    for (const int signal : kFatalSignals) std::signal(signal, OnFatalSignal);
}

Trail::~Trail() {
    for (const int signal : kFatalSignals) std::signal(signal, SIG_DFL);
    current = nullptr;
}

void Trail::Note(const std::string& deed) {
    if (deeds.size() == kDeedsKept) deeds.pop_front();
    deeds.push_back(engine::Format("{:>8}  {}", actions, deed));
}

void Trail::Print() const {
    for (const std::string& deed : deeds) std::fprintf(stderr, "%s\n", deed.c_str());
    std::fprintf(stderr, "Replay with MIRABOW_RANDOM_SEED=%" PRIu64 " MIRABOW_RANDOM_ACTIONS=%d\n", seed, actions);
}
