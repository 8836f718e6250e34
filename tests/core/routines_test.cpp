#include <gmock/gmock.h>

#include "core/fsm/simple_state_machine.h"
#include "core/routines/coroutine_waiter.h"
#include "support/engine_test.h"

namespace {

using namespace Varnolt::Util;
using namespace CoroutineUtil;
using namespace BehaviourExtensions;
using engine::Routine;
using engine::RoutineHandle;
using testing::ElementsAre;
using testing::HasSubstr;

struct Host : engine::Component {
    int blinks = 0;
    void Blink() { ++blinks; }
    ENGINE_RECORD(Host, (), (Blink))
};

class Routines : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = Spawn<Host>();
    }

    static constexpr int kNever = 100;
    int FramesOf(Routine wait) {
        const RoutineHandle handle = host->StartCoroutine(std::move(wait));
        int frames = 0;
        for (; handle.IsRunning() && frames < kNever; ++frames) RunFrames();
        handle.Stop();
        return frames;
    }

    // True from its `count`th call on.
    Predicate TrueAtCall(int count) {
        calls = 0;
        return [this, count] { return ++calls >= count; };
    }

    engine::Ref<Host> host;
    int calls = 0;
};

TEST_F(Routines, AWaitThatIsAlreadyOverTakesNoFrame) {
    EXPECT_EQ(FramesOf(WaitForSeconds(-1)), 0);
    EXPECT_EQ(FramesOf(WaitUntil(nullptr)), 0);
    EXPECT_EQ(FramesOf(WaitWhile(TrueAtCall(2))), 0);
    EXPECT_EQ(FramesOf(WaitUntil(TrueAtCall(4))), 3);
}

TEST_F(Routines, TheConditionIsAskedOnlyWhenTheClockDoesNotDecide) {
    EXPECT_EQ(FramesOf(WaitForSecondsOrUntil(0.5, TrueAtCall(3))), 2);
    EXPECT_EQ(FramesOf(WaitForSecondsOrUntil(0.5, TrueAtCall(kNever))), 30);
    EXPECT_EQ(calls, 30);
    EXPECT_EQ(FramesOf(WaitForSecondsAndUntil(0.5, TrueAtCall(3))), 32);
    EXPECT_EQ(FramesOf(WaitForSecondsOrWhile(0.5, TrueAtCall(1))), 30);
    EXPECT_EQ(FramesOf(WaitForSecondsAndWhile(0.5, TrueAtCall(1))), kNever);
    EXPECT_EQ(FramesOf(WaitForSecondsOrWhile(0.5, nullptr)), 30);
}

TEST_F(Routines, EachWaitFollowsItsOwnClock) {
    engine::Time::SetTimeScale(0);
    EXPECT_EQ(FramesOf(WaitForSeconds(0.5)), kNever);
    EXPECT_EQ(FramesOf(WaitForSecondsUnscaled(0.5)), 30);
    const RoutineHandle unscaled = host->StartCoroutine(WaitForSecondsUnscaled(5));
    const RoutineHandle real = host->StartCoroutine(WaitForSecondsRealtime(5));
    app->Step(6);
    EXPECT_TRUE(unscaled.IsRunning());
    EXPECT_FALSE(real.IsRunning());
}

TEST_F(Routines, OneSignalReleasesOneWait) {
    CoroutineWaiter waiter;
    waiter.Signal();
    EXPECT_EQ(FramesOf(waiter.Wait()), 0);
    const RoutineHandle first = host->StartCoroutine(waiter.Wait()), second = host->StartCoroutine(waiter.Wait());
    waiter.Signal();
    RunFrames(2);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
}

TEST_F(Routines, InvokeCallsBackAfterItsWait) {
    std::string order;
    Invoke(*host, WaitForSeconds(0.2), [&] { order += "routine "; });
    Invoke(*host, engine::Seconds{0.1}, [&] { order += "wait "; });
    Invoke(*host, [&] { order += "frame "; });
    Invoke(*host, nullptr);
    EXPECT_EQ(order, "");
    RunSeconds(0.2);
    EXPECT_EQ(order, "frame wait routine ");

    RoutineHandle handle = host->StartCoroutine(WaitForSeconds(9));
    const RoutineHandle old = handle;
    SwapCoroutine(*host, handle, WaitForSeconds(9));
    EXPECT_TRUE(!old.IsRunning() && handle.IsRunning());
    EXPECT_TRUE(StopAllAndStartCoroutine(*host, WaitForSeconds(9)).IsRunning());
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, ADelayedCallIsPutOffByName) {
    host->Invoke(
        "other", [] {}, 9);
    CancelAndInvoke(*host, "Blink", 0.1F);
    CancelAndInvoke(*host, "Blink", 0.5F);
    RunSeconds(0.4);
    EXPECT_EQ(host->blinks, 0);
    RunSeconds(0.2);
    EXPECT_EQ(host->blinks, 1);
    EXPECT_TRUE(host->IsInvoking("other"));
    CancelAllAndInvoke(*host, "Wink", 0);
    EXPECT_FALSE(host->IsInvoking());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Wink")));
}

using Machine = SimpleFSM::SimpleStateMachine<int>;

struct Pose : SimpleFSM::SimpleState<int> {
    Pose(int key, std::string& story) : key(key), story(story) {}
    int StateKey() const override { return key; }
    void _Init(const std::any&) override { Tell("init"); }
    void _Release() override { Tell("release"); }
    void _Finish(const int& next) override { Tell("to" + std::to_string(next)); }
    void _Update() override { Tell("update"); }
    void _Start(const int& previous, const std::any& goOnTo) override {
        Tell("from" + std::to_string(previous));
        if (goOnTo.has_value()) ChangeState(std::any_cast<int>(goOnTo));
    }
    void Tell(const std::string& what) { story += std::to_string(key) + ":" + what + " "; }

    using SimpleState::ReleaseCoroutine;
    using SimpleState::StartCoroutine;
    using SimpleState::SwapCoroutine;
    int key;
    std::string& story;
};

TEST_F(Routines, StatesAreStartedFinishedAndReleasedInOrder) {
    std::string story;
    const auto states = std::make_shared<Machine::StateSet>(Machine::StateSet{
        {1, std::make_shared<Pose>(10, story)}, {2, std::make_shared<Pose>(20, story)}, {3, nullptr}});
    Machine machine;
    machine.Init(states, host, {});
    machine.Update();
    EXPECT_EQ(std::exchange(story, ""), "10:release 10:init 20:release 20:init ");

    machine.ChangeState(1, 2);
    machine.ChangeState(3);
    machine.ChangeState(4);
    machine.Update();
    EXPECT_EQ(std::exchange(story, ""), "10:from0 10:to20 20:from10 20:update ");
    EXPECT_EQ(machine.CurrentStateKey(), 20);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("정상이 아닙니다. 변경할 상태: 3"), HasSubstr("없습니다. 변경할 상태: 4")));

    machine.Init(states, nullptr, {});
    machine.ChangeState(1);
    EXPECT_EQ(story, "10:release 20:release ");
    EXPECT_TRUE(states->empty());
    EXPECT_FALSE(machine.IsInited());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("coroutineOwner"), HasSubstr("ChangeState] 사용할 상태가")));
}

TEST_F(Routines, AReleasedStateNeitherStartsNorStopsRoutines) {
    std::string story;
    Pose pose(1, story);
    pose.Init(host, nullptr);
    const RoutineHandle started = pose.StartCoroutine(WaitForSeconds(9));
    RoutineHandle handle = started;
    pose.Release();
    pose.SwapCoroutine(handle, WaitForSeconds(9));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SimpleState.SwapCoroutine")));
    pose.ReleaseCoroutine(handle);
    EXPECT_TRUE(started.IsRunning());
    EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
