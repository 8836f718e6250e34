#include <gmock/gmock.h>

#include <filesystem>
#include <future>
#include <thread>

#include "engine/base/files.h"
#include "engine/platform/reporting/attribution.h"
#include "engine/platform/reporting/game_analytics.h"
#include "engine/platform/reporting/product_analytics.h"
#include "host/reporting/event_journal.h"
#include "support/engine_test.h"
#include "support/service_calls.h"

namespace {
using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Reporting : public EngineTest {
protected:
    ServiceCalls calls;
};

TEST_F(Reporting, ACallIsOneLineWithItsParametersInOrder) {
    Service<ProductAnalytics>().LogEvent("e", {{"z", "two\nlines"}, {"a", std::int64_t{1}}, {"z", 0.5}});
    // The call made before the restart must still be there to take, ahead of the one made after
    // it. The repeated z also stays twice, in its place.
    Restart();
    Service<Attribution>().SendEvent("t");
    EXPECT_THAT(calls.Take(),
                ElementsAre("firebase.LogEvent event='e' z='two\nlines' a=1 z=0.5", "adjust.SendEvent token='t'"));
}

TEST_F(Reporting, TheAppTokenAndSecretAreNotWritten) {
    Service<Attribution>().Start({.appToken = "hush", .appSecret = {{7, 4242, 4242, 4242, 4242}}});
    EXPECT_THAT(calls.Take(),
                ElementsAre(AllOf(HasSubstr("hasAppSecret=true"), Not(HasSubstr("hush")), Not(HasSubstr("4242")))));
}

TEST_F(Reporting, TheJournalStaysBoundedAcrossRunsAndKeepsTheNewest) {
    const std::string path = Application::PersistentDataPath() + "/small.jsonl";
    for (int run = 0; run < 20; ++run) {
        host::EventJournal journal(path, 300);
        // This entry alone is longer than the limit of 300 bytes, so writing it whole would break
        // the bound.
        journal.Write("s", "huge", {{"text", std::string(400, 'x')}});
        // Numbers run on across the runs, from 0 to 19 * 3 + 2 = 59, which is the one the journal
        // must end with.
        for (int line = 0; line < 3; ++line) journal.Write("s", "call", {{"n", run * 3 + line}});
    }
    EXPECT_LE(std::filesystem::file_size(path), 300);
    EXPECT_LE(std::filesystem::file_size(path + ".1"), 300);
    EXPECT_THAT(*files::Read(path), testing::EndsWith("[\"n\",59]]}\n"));
}

TEST_F(Reporting, TheDependencyCheckAnswersOnAnotherThread) {
    // Shared, because the callback must be copyable and may still be inside set_value when the
    // test has its answer.
    const auto answeredOn = std::make_shared<std::promise<std::thread::id>>();
    auto answer = answeredOn->get_future();
    Service<ProductAnalytics>().CheckAndFixDependencies(
        [answeredOn](DependencyStatus) { answeredOn->set_value(std::this_thread::get_id()); });
    EXPECT_NE(answer.get(), std::this_thread::get_id());
}

TEST_F(Reporting, ATimerLeavesOutItsPauses) {
    auto& service = Service<GameAnalytics>();
    service.StartTimer("k");
    RunFrames(60);
    service.PauseTimer("k");
    RunFrames(60);
    service.ResumeTimer("k");
    RunFrames(30);
    // Only the 60 and 30 frames outside the pause count: 90 frames at 60 a second are 1500
    // milliseconds.
    EXPECT_EQ(service.StopTimer("k"), 1500);
    // A stopped timer is gone, and resuming it must not start a new one.
    service.ResumeTimer("k");
    RunFrames(30);
    EXPECT_EQ(service.StopTimer("k"), 0);
}
}  // namespace
