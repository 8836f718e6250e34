#include <cstdlib>
#include <iostream>

#include "engine/base/format.h"
#include "journeys/random/random_player.h"

namespace {

constexpr int kShortRun = 3000;
// A run that has missed a screen by its last action goes on, for this many at most.
constexpr int kMostExtraActions = 20'000;
constexpr int kActionsBetweenReturns = 250, kActionsBetweenComparisons = 2000;

std::uint64_t Setting(const char* variable, std::uint64_t otherwise) {
    const char* value = std::getenv(variable);
    return value ? std::stoull(value) : otherwise;
}

// MIRABOW_RANDOM_SEED and MIRABOW_RANDOM_ACTIONS choose another run. After a failure, a picture of the screen is
// written to the file that MIRABOW_RANDOM_SHOT names.
class RandomPlay : public RandomPlayer {
protected:
    RandomPlay() : RandomPlayer(Setting("MIRABOW_RANDOM_SEED", 1)) {}

    void PlayOne() {
        Act();
        if (trail.Actions() % kActionsBetweenReturns == 0) ReturnToStudio();
        if (trail.Actions() % kActionsBetweenComparisons == 0) ExpectARestartToKeepEverything();
        // Nothing that this player does is an excuse for an error.
        for (const engine::LogLine& line : std::exchange(log, {})) {
            if (line.type >= engine::LogType::Error)
                throw drive::Failure(engine::Format("logged: {}\n{}", line.message, line.stackTrace));
        }
    }

    std::set<std::string_view> MissedScreens() const {
        auto missed = View::AllScreens();
        for (const auto& [screen, actions] : screensSeen) missed.erase(screen);
        return missed;
    }

    void TearDown() override {
        if (const char* file = std::getenv("MIRABOW_RANDOM_SHOT"); file && app && HasFailure()) player.Shot(file);
        RandomPlayer::TearDown();
        if (HasFailure()) trail.Print();
        std::cout << trail.Actions() << " actions; of those, with each screen up:\n";
        for (const auto& [screen, actions] : screensSeen) std::cout << engine::Format("{:>9}  {}\n", actions, screen);
    }
};

TEST_F(RandomPlay, ReachesEveryScreenAndAlwaysFindsAWayOn) {
    const auto length = static_cast<int>(Setting("MIRABOW_RANDOM_ACTIONS", kShortRun));
    while (trail.Actions() < length) PlayOne();
    while (trail.Actions() < length + kMostExtraActions && !MissedScreens().empty()) PlayOne();
    EXPECT_EQ(MissedScreens(), std::set<std::string_view>());
}

}  // namespace
