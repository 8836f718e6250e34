/*
 * Exercises a handful of app services on a simulated engine: the object kept across scenes, the
 * complete scene load, work handed over from another thread, the letterboxed camera and the
 * keyboard height. The fixture builds the engine from its screen size and two small scenes, so a
 * new size counts after a restart. Delayed work reports by adding numbers to a shared list, whose
 * order the tests compare.
 */
#include <gmock/gmock.h>

#include <thread>

#include "app/framework/app.h"
#include "app/framework/camera_resolution.h"
#include "app/framework/dispatcher.h"
#include "app/framework/dont_destory.h"
#include "app/framework/pelvora_system_info.h"
#include "app/framework/scene_util.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace {
using namespace engine;
using testing::ElementsAre;
using Varnolt::Core::App;

// Keeps the raw pointer across the one-second wait, so the vector must outlive the routine.
Routine AddLater(std::vector<int>* numbers, int number) {
    co_yield Seconds{1};
    numbers->push_back(number);
}

class SmallServices : public EngineTest {
protected:
    void Configure(EngineConfig& config) override {
        // Loading "First" again spawns a second DontDestory, which has to give way to the first.
        config.catalog.scenes = {{"First", [this] { Spawn<DontDestory>(); }}, {"Empty", [] {}}};
        config.app.screenSize = screen;
    }
    Vector2Int screen{1080, 1920};
    std::vector<int> ran;
};

TEST_F(SmallServices, OnlyTheFirstKeptObjectStays) {
    RunFrames();
    const Ref<DontDestory> first = DontDestory::Instance();
    SceneManager::LoadScene("First");
    RunFrames();
    EXPECT_THAT(FindObjectsOfType<DontDestory>(), ElementsAre(first.Get()));
}

TEST_F(SmallServices, ACompleteLoadDropsAllButTheAppObjectAndItsRoutines) {
    RunFrames();
    const Ref<GameObject> child = Spawn<App>().Object().AddChild("child");
    App::Coroutine(AddLater(&ran, 1));
    Varnolt::Util::SceneUtil::LoadSceneCompletely("Empty");
    // Just longer than the one second that AddLater waits, so the number arrives only if the
    // routine outlived the load.
    RunSeconds(1.1);
    EXPECT_FALSE(DontDestory::Instance());
    EXPECT_FALSE(child->ActiveSelf());
    EXPECT_THAT(ran, ElementsAre(1));
}

TEST_F(SmallServices, WorkFromAnotherThreadRunsInOrderPastAFailure) {
    Dispatcher::Init();
    std::jthread([this] {
        Dispatcher::Register([this] { ran.push_back(1); });
        Dispatcher::Register([] { throw std::runtime_error("spilt"); });
        Dispatcher::Register([this] { ran.push_back(2); });
        Dispatcher::Register(AddLater(&ran, 3));
    }).join();
    EXPECT_TRUE(ran.empty());
    RunFrames();
    // The exception ends the work of this run of frames: 2 is not there yet and follows later.
    EXPECT_THAT(ran, ElementsAre(1));
    EXPECT_EQ(TakeErrors().size(), 1);
    RunSeconds(1.1);
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));

    Restart();
    // Dispatcher::Init has not been called since the restart, so the work is refused.
    EXPECT_FALSE(Dispatcher::Register([] {}));
}

TEST_F(SmallServices, TheCameraIsLetterboxedToNineBySixteen) {
    // For 1080 x 2340, a 9:16 picture is 1920 high: 1920 / 2340 = 0.8205, and half of the rest,
    // 0.0897, lies below it. For 1500 x 2000 it is 1125 wide, so 0.75 with 0.125 at the side.
    const std::pair<Vector2Int, Rect> cases[] = {
        {{1080, 2340}, {0, 0.0897F, 1, 0.8205F}}, {{1440, 2560}, {0, 0, 1, 1}}, {{1500, 2000}, {0.125F, 0, 0.75F, 1}}};
    for (const auto& [size, wanted] : cases) {
        screen = size;
        Restart();
        RunFrames();
        auto& camera = Spawn<Camera>();
        camera.Object().AddComponent<CameraResolution>();
        RunFrames();
        for (const auto side : {&Rect::x, &Rect::y, &Rect::width, &Rect::height})
            EXPECT_NEAR(camera.viewport.*side, wanted.*side, 1e-4);
    }
}

TEST_F(SmallServices, TheKeyboardIsWhatTheVisibleFrameLacks) {
    EXPECT_EQ(PelvoraSystemInfo::GetKeyboardHeight(true), 0);
    phone.device->keyboard = {.inputHeight = 100, .visibleFrameHeight = 1200, .displayHeight = 2000};
    // 2000 - 1200 = 800; passing true adds the input field's 100.
    EXPECT_EQ(PelvoraSystemInfo::GetKeyboardHeight(false), 800);
    EXPECT_EQ(PelvoraSystemInfo::GetKeyboardHeight(true), 900);
}
}  // namespace
