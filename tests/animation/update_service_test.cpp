/*
 * Runs small counting jobs through the update service and checks when they are stepped, finished
 * and dropped. Adding a job steps it once inside the call, and a runner object then steps it once
 * a frame until Advance returns false, which calls the callback with the job's key. Expected step
 * counts therefore include that first step as well as the frames. Jobs added through the fixture
 * record their keys in one shared list.
 */
#include "animation/tween/update_service.h"

#include <set>

#include "engine/scene/scene.h"
#include "kit_fixture.h"

using namespace engine;
using testing::ElementsAre;
using Varnolt::Util::UpdateService;

namespace {

struct Job : Varnolt::Util::IUpdateJob {
    explicit Job(int length) : length(length) {}

    // The hook runs after the count goes up, so a step that throws is still counted.
    bool Advance() override {
        ++steps;
        if (onStep) onStep();
        return steps < length;
    }

    int length, steps = 0;
    Action onStep;
};

class JobRunner : public KitTest {
protected:
    void Configure(EngineConfig& config) override {
        config.catalog.scenes = {{"First", [] {}}, {"Second", [] {}}};
    }

    int Add(std::shared_ptr<Job> job) {
        return UpdateService::AddJob(std::move(job), [this](int key) { finished.push_back(key); });
    }

    std::vector<int> finished;
};

TEST_F(JobRunner, StepsOnceInTheCallAndThenOnceAFrameAcrossScenes) {
    const int instant = Add(std::make_shared<Job>(1));
    EXPECT_THAT(finished, ElementsAre(instant));
    EXPECT_FALSE(UpdateService::RemoveJob(instant));

    const auto job = std::make_shared<Job>(4);
    const int key = Add(job);
    SceneManager::LoadScene("Second");
    RunFrames(2);
    // One step in the call and two in the frames. The scene change in between costs none.
    EXPECT_EQ(job->steps, 3);
    EXPECT_TRUE(UpdateService::ContainsJob(key));
    RunFrames(3);
    EXPECT_EQ(job->steps, 4);
    EXPECT_THAT(finished, ElementsAre(instant, key));
}

TEST_F(JobRunner, NoJobMakesNoRunner) {
    EXPECT_THAT([] { UpdateService::AddJob(nullptr); },
                testing::ThrowsMessage<std::invalid_argument>("UpdateService : job is null"));
    EXPECT_FALSE(GameObject::Find("UpdateService"));
}

TEST_F(JobRunner, EveryJobHasItsOwnKeyAndKeepsIt) {
    const auto first = std::make_shared<Job>(99);
    const int key = Add(first);
    std::set<int> keys{key};
    // The copies are equal to the first job in their values, so 101 different keys show that a key
    // belongs to the object itself.
    for (int i = 0; i < 100; ++i) keys.insert(Add(std::make_shared<Job>(*first)));
    EXPECT_EQ(keys.size(), 101) << "copies too";
    // Adding a job again keeps its key but steps it once more, which makes three steps with the
    // frame below.
    EXPECT_EQ(Add(first), key);
    RunFrames();
    EXPECT_EQ(first->steps, 3);
}

TEST_F(JobRunner, AFailingStepOrCallbackStopsNoOtherJob) {
    const auto before = std::make_shared<Job>(9), failing = std::make_shared<Job>(9), after = std::make_shared<Job>(9);
    Add(before);
    const int key = Add(failing);
    // Set only after the job was added, since the first step would otherwise throw out of Add, as
    // it does at the end of this test.
    failing->onStep = [] { throw std::runtime_error("step"); };
    UpdateService::AddJob(std::make_shared<Job>(2), [](int) { throw std::runtime_error("callback"); });
    Add(after);
    RunFrames(2);
    // One error from the step and one from the callback. The failing job is dropped at once, or
    // the second frame would add a third.
    EXPECT_EQ(TakeErrors().size(), 2);
    EXPECT_EQ(before->steps + after->steps, 6);
    EXPECT_TRUE(finished.empty());
    EXPECT_THROW(Add(failing), std::runtime_error);
    EXPECT_FALSE(UpdateService::ContainsJob(key));
}

TEST_F(JobRunner, StepsAndCallbacksMayAddAndRemoveJobs) {
    const auto a = std::make_shared<Job>(9), b = std::make_shared<Job>(9), added = std::make_shared<Job>(9);
    const int keyA = Add(a), keyB = Add(b);
    a->onStep = b->onStep = [=] {
        UpdateService::RemoveJob(keyA);
        UpdateService::RemoveJob(keyB);
    };
    UpdateService::AddJob(std::make_shared<Job>(2), [&](int) { Add(added); });
    RunFrames();
    EXPECT_EQ(a->steps + b->steps, 3) << "whichever came second was skipped";
    // A job added by a callback takes its first step in that call and is not stepped again in the
    // same frame.
    EXPECT_EQ(added->steps, 1);
    RunFrames();
    EXPECT_EQ(added->steps, 2);
    EXPECT_TRUE(finished.empty());
}

TEST_F(JobRunner, JobsOutliveTheirRunnerAndASecondRunnerStandsDown) {
    const auto job = std::make_shared<Job>(9);
    Add(job);
    DestroyImmediate(*GameObject::Find("UpdateService"));
    RunFrames(2);
    EXPECT_EQ(job->steps, 1);
    // Adding any job makes a new runner, which takes up the waiting one as well.
    Add(std::make_shared<Job>(1));
    const Ref<UpdateService> second = Spawn<UpdateService>();
    RunFrames();
    EXPECT_EQ(job->steps, 2);
    EXPECT_FALSE(second);
}

}  // namespace
