/*
 * Runs a whole app frame by frame to check the order of component hooks, scene loads, coroutines,
 * tweens, input and events. Probe notes its hooks as "object.hook" in the trace that the fixture
 * owns; a test sets up objects, lets RunFrames or RunSeconds pass, and compares what Take hands
 * over. Awake and OnEnable of an active object are noted at once, Start and the later hooks only
 * when a frame runs.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "engine/base/main_thread.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace {
using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using Trace = std::vector<std::string>;

struct Probe : Component {
    explicit Probe(Trace& trace) : trace(trace) {}
    void Note(const std::string& hook) { trace.push_back(Object().Name() + "." + hook); }
    // The note tells whether partner was already set, and so whether Awake ran before or after the
    // scene's builder had done its wiring.
    void Awake() override { Note(partner ? "Awake(wired)" : "Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    Trace& trace;
    Ref<Probe> partner;
};

struct FrameProbe : Probe {
    using Probe::Probe;
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }

    // The coroutine outlives this call, so it takes its text by value: a reference could dangle by
    // the time the moment comes and the routine resumes.
    template <class Moment>
    Routine NoteAfter(Moment moment, std::string what) {
        co_yield moment;
        Note(what);
    }
};

class SceneTest : public EngineTest {
protected:
    void Configure(EngineConfig& config) override {
        // The builders run later, when their scene loads, and so capture the fixture to reach its
        // trace.
        config.catalog.scenes = {{"First", [] {}},
                                 {"Pair", [this] { BuildPair(); }},
                                 {"Other", [this] { GameObject::Create("other").AddComponent<Probe>(trace); }}};
    }
    void SetUp() override {
        EngineTest::SetUp();
        RunFrames();
    }
    // The partner is set last, so an Awake run straight from AddComponent would lack "(wired)". b
    // is switched off before the builder ends and is not woken along with a.
    void BuildPair() {
        auto& a = GameObject::Create("a").AddComponent<Probe>(trace);
        auto& b = a.Object().AddChild("b").AddComponent<Probe>(trace);
        b.Object().SetActive(false);
        a.partner = b;
    }
    // Empties the trace as well, so that each expectation sees only the hooks since the last one.
    Trace Take() { return std::exchange(trace, {}); }

    Trace trace;
};

TEST_F(SceneTest, AFrameRunsItsStepsInOrder) {
    auto& probe = GameObject::Create("x").AddComponent<FrameProbe>(trace);
    // The work is queued in another order than it is expected in, so the trace shows the frame's
    // own order and not that of these calls. Even a delay of 0 waits for its step in the frame,
    // and Destroy for the end of it.
    probe.StartCoroutine(probe.NoteAfter(EndOfFrame{}, "end of frame"));
    probe.StartCoroutine(probe.NoteAfter(NextFrame{}, "routine"));
    probe.Invoke([&] { probe.Note("delayed"); }, 0);
    Tween::Start(probe, 1, [&](float) { probe.Note("tween"); });
    MainThread::Get().Post([&] { probe.Note("posted"); });
    Destroy(probe.Object());
    RunFrames();
    EXPECT_THAT(Take(),
                ElementsAre("x.Awake", "x.OnEnable", "x.posted", "x.Start", "x.FixedUpdate", "x.Update", "x.routine",
                            "x.delayed", "x.tween", "x.LateUpdate", "x.end of frame", "x.OnDisable", "x.OnDestroy"));
}

TEST_F(SceneTest, AwakeWaitsForTheBuilderAndForActivation) {
    SceneManager::LoadScene("Pair");
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a.Awake(wired)", "a.OnEnable", "a.Start"));
    // b wakes inside SetActive, with no frame run; its Start is not in the trace yet, as that
    // needs a frame.
    GameObject::Find("a")->GetComponent<Probe>()->partner->Object().SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("b.Awake", "b.OnEnable"));
}

TEST_F(SceneTest, ASingleLoadSparesOnlyKeptObjectsAndAHeldLoadWaits) {
    Ref<GameObject> kept = GameObject::Create("kept"), lost = GameObject::Create("lost");
    DontDestroyOnLoad(*kept);
    const auto load = SceneManager::LoadScene("Pair");
    // A held load stops at 0.9 and leaves the old objects alone, however many frames pass.
    load->allowSceneActivation = false;
    RunFrames(3);
    EXPECT_FLOAT_EQ(load->progress, 0.9F);
    EXPECT_TRUE(lost);

    load->allowSceneActivation = true;
    // This load takes its turn after the held one: were it first, the single load of Pair would
    // sweep "other" away. One frame completes both.
    SceneManager::LoadScene("Other", LoadSceneMode::Additive);
    RunFrames();
    EXPECT_TRUE(load->isDone && kept && !lost);
    EXPECT_EQ(GameObject::Find("other")->GetScene().Name(), "Other");

    SceneManager::UnloadScene(SceneManager::FindScene("Pair"));
    RunFrames();
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Other");
}

TEST_F(SceneTest, WhatNamesADestroyedOwnerIsDropped) {
    Ref<Probe> probe = Spawn<Probe>(trace);
    int calls = 0;
    Event<> event;
    event.Add(*probe, [&] { ++calls; });
    probe->Invoke([&] { ++calls; }, 0.1);
    Tween::Scale(probe->GetTransform(), Vector3(2), 0.1F).OnComplete([&] { ++calls; });
    const Action answer = WhileAlive(*probe, [&] { ++calls; });

    Destroy(probe->Object());
    EXPECT_TRUE(probe) << "destruction waits for the end of the frame";
    // Outlasts the 0.1 s of both the delayed call and the tween, so either would have counted if
    // it were still pending.
    RunSeconds(1);
    event.Raise();
    answer();
    EXPECT_EQ(calls, 0);
    EXPECT_THROW(probe->Note("late"), std::logic_error);
}

TEST_F(SceneTest, AnExceptionIsLoggedWithWhereItWasThrownAndTheFrameGoesOn) {
    struct Faulty : Component {
        // Kept out of line so that Start has a stack frame of its own, which the check of the
        // stack trace looks for.
        [[gnu::noinline]] void Start() override { throw std::runtime_error("boom"); }
    };
    Spawn<Faulty>();
    // Spawned after the faulty component, so its Start shows that the exception did not cut the
    // frame short.
    Spawn<Probe>(trace);
    RunFrames();
    EXPECT_EQ(trace.back(), "object.Start");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom")));
    EXPECT_THAT(log.back().stackTrace, HasSubstr("Start"));
}

TEST_F(SceneTest, AWarningOnceIsLoggedTheFirstTimeForEachFaultOfAnApp) {
    const auto warnings = [this] {
        return std::ranges::count_if(log, [](const LogLine& line) { return line.type == LogType::Warning; });
    };
    Log::WarningOnce("fonts", "No fonts");
    // The key decides, not the text: this differs from the first message and is still dropped.
    Log::WarningOnce("fonts", "No fonts again");
    Log::WarningOnce("sounds", "No sounds");
    EXPECT_EQ(warnings(), 2);
    EXPECT_FALSE(Logged("again"));
    log.clear();
    Restart();
    Log::WarningOnce("fonts", "No fonts");
    EXPECT_EQ(warnings(), 1) << "a new app warns afresh";
}

struct Stepper : Component {
    Routine Inner() {
        steps += "i";
        co_yield Seconds{0.5};
        steps += "j";
    }
    Routine Outer() {
        steps += "a";
        co_yield Inner();
        steps += "b";
        Object().SetActive(false);
        steps += "c";
        co_yield NextFrame{};
        steps += "never";
    }
    std::string steps;
};

TEST_F(SceneTest, RoutinesNestFollowGameTimeAndMayDeactivateTheirOwner) {
    auto& stepper = Spawn<Stepper>();
    // Runs at once up to the first wait, through the nested routine too, hence "ai" before any
    // frame.
    const RoutineHandle handle = stepper.StartCoroutine(stepper.Outer());
    EXPECT_EQ(stepper.steps, "ai");
    // At half speed a frame of 1/60 s adds 1/120 s of game time, so the 0.5 s wait ends on frame
    // 60 and not on frame 59.
    Time::SetTimeScale(0.5F);
    RunFrames(59);
    EXPECT_EQ(stepper.steps, "ai");
    RunFrames();
    // Deactivation let the routine run on to its next yield, which gave the "c", and ended it
    // there; activating the object again does not revive it.
    stepper.Object().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(stepper.steps, "aijbc");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(SceneTest, RectanglesFollowTheirAnchorsAndReparentingKeepsThePlace) {
    Transform& panel = GameObject::Create("panel").GetTransform().Place(anchor::kBottomLeft, {100, 100}, {400, 200});
    // The insets are left, bottom, right and top: x is 100 + 10, y is 100 + 20, the width 400 - 10
    // - 30 and the height 200 - 20 - 40.
    Transform& bar = panel.Object().AddChild("bar").GetTransform().Stretch({10, 20, 30, 40});
    EXPECT_EQ(bar.WorldBounds(), (Rect{110, 120, 360, 140}));
    panel.SetSizeDelta({500, 200});
    EXPECT_EQ(bar.Size(), Vector2(460, 140));

    Transform& flat = GameObject::Create("flat").GetTransform();
    // A mirrored, turned parent with no depth: its matrix has no inverse, yet the child must keep
    // its place in the world.
    flat.SetLocalScale({-2, 2, 0});
    flat.SetLocalEulerAngles({0, 0, -90});
    const Vector3 before = bar.Position();
    bar.SetParent(&flat);
    EXPECT_LT(Length(bar.Position() - before), 1e-3);
    EXPECT_EQ(flat.EulerAngles(), Vector3(0, 0, 270));
    EXPECT_LT(Length(EulerAngles(Euler({20, 200, 310})) - Vector3(20, 200, 310)), 1e-3);
}

TEST_F(SceneTest, TweensEaseOutLoopAndAreKilledByTarget) {
    Transform& box = GameObject::Create("box").GetTransform();
    // The default ease slows towards the end: halfway through the time it has covered 1 - 0.5 *
    // 0.5 = 0.75 of the way. The second loop runs back to 0.
    const Tween tween = Tween::LocalMove(box, {100, 0, 0}, 1).SetLoops(2, LoopType::Yoyo);
    RunSeconds(0.5);
    EXPECT_NEAR(box.LocalPosition().x, 75, 0.01);
    RunSeconds(1.5);
    EXPECT_EQ(box.LocalPosition().x, 0);
    EXPECT_FALSE(tween.IsActive());

    Tween::Size(box, {100, 100}, 1).SetEase(Ease::Linear).OnComplete([] { FAIL(); });
    RunSeconds(0.25);
    // Killing leaves the size where it was, a quarter of the way to 100, and does not call
    // OnComplete.
    Tween::KillAll(box);
    RunSeconds(1);
    EXPECT_NEAR(box.Size().x, 25, 0.01);
}

TEST_F(SceneTest, AQuickTapIsSeenAsAPressAndThenARelease) {
    app->Feed(input::PointerButton{{5, 5}, true});
    // Both events arrive before one frame; the release is held for the next, or the press would
    // never be seen.
    app->Feed(input::PointerButton{{9, 9}, false});
    RunFrames();
    EXPECT_TRUE(Input::PointerDown() && Input::PointerPosition() == Vector2(5, 5));
    RunFrames();
    EXPECT_TRUE(Input::PointerUp() && !Input::PointerDown());
}

TEST(Event, ListenersMayComeAndGoWhileItIsRaised) {
    Event<> event;
    std::string heard;
    // Declared ahead of both listeners because the first removes the second, whose id is known
    // only once it has been added.
    ListenerId second{};
    event.Add(Owner::None(), [&] {
        heard += "1";
        event.Remove(second);
        event.Add(Owner::None(), [&] { heard += "3"; });
    });
    second = event.Add(Owner::None(), [&] { heard += "2"; });
    // Gives "1" alone: the second listener is removed before its turn and the new one waits for
    // the next raise. That raise gives "13".
    event.Raise();
    event.Raise();
    EXPECT_EQ(heard, "113");
}

}  // namespace
