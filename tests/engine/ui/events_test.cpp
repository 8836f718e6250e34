/*
 * Plays pointer and key input into a small UI and checks which graphic is hit, which handlers hear
 * of it and what is left for the game to read from Input. The fixture's Press, MoveTo, Release and
 * Tap supply the input; Recorder keeps the events it receives, while buttons share one count of
 * clicks. Hover and press carry over from one call to the next, so the order of steps within a
 * test matters.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/rect_mask.h"
#include "ui_fixture.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IDragHandler {
public:
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    void OnPointerDown(const PointerEvent&) override { Hear("down"); }
    void OnPointerUp(const PointerEvent&) override { Hear("up"); }
    void OnPointerClick(const PointerEvent&) override { Hear("click"); }
    void OnPointerEnter(const PointerEvent&) override { Hear("enter"); }
    void OnPointerExit(const PointerEvent&) override { Hear("exit"); }
    void OnBeginDrag(const PointerEvent&) override { Hear("begin"); }
    void OnDrag(const PointerEvent&) override { Hear("drag"); }
    void OnEndDrag(const PointerEvent&) override { Hear("end"); }

    std::function<void(const std::string&)> react;

private:
    // react comes last because it may destroy this very component; nothing here may touch a member
    // after it.
    void Hear(const std::string& what) {
        heard.push_back(what);
        if (react) react(what);
    }

    std::vector<std::string> heard;
};

class UiEvents : public UiTest {
protected:
    static std::string HitAt(Vector2 point) {
        const Graphic* graphic = EventSystem::Raycast(point);
        return graphic ? graphic->Object().Name() : "";
    }
    // A canvas on the System layer, whose input is kept from the game and goes on working while
    // the EventSystem is disabled.
    static GameObject& HostCanvas() {
        Canvas& canvas = Canvas::Create("host");
        canvas.sortingLayer = SortingLayer::System;
        return canvas.Object();
    }
};

TEST_F(UiEvents, TheTopmostGraphicIsHit) {
    GameObject& back = Panel(*root, {0, 0, 100, 100}, "back");
    GameObject& front = Panel(*root, {0, 0, 100, 100}, "front");
    // A fully transparent graphic is still hit; only raycastTarget takes it out.
    front.GetComponent<Image>()->SetColor(Color::Clear());
    EXPECT_EQ(HitAt({50, 50}), "front");
    back.GetTransform().SetAsLastSibling();
    EXPECT_EQ(HitAt({50, 50}), "back");
    back.GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(HitAt({50, 50}), "front");

    // Padding shrinks the area where positive and widens it where negative: the left edge moves to
    // 10 and the right one to 120, so 5 misses and 115 hits.
    front.GetComponent<Image>()->raycastPadding = {10, 0, -20, 0};
    EXPECT_EQ(HitAt({5, 50}), "");
    EXPECT_EQ(HitAt({115, 50}), "front");

    Panel(*root, {0, 0, 100, 100}, "last");
    // A canvas of its own with order 1 lifts the panel above "last", although that is the later
    // sibling.
    front.AddComponent<Canvas>(1);
    EXPECT_EQ(HitAt({50, 50}), "front");
    // Reaches down through the nested canvas as well.
    root->AddComponent<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(HitAt({50, 50}), "");
}

TEST_F(UiEvents, HitsFollowMirroringTurningAndMasks) {
    GameObject& window = Box(*root, {0, 0, 1000, 1000});
    Transform& panel = Panel(window, {500, 500, 200, 100}).GetTransform();
    // Mirrored about its corner at x = 500, the panel covers 300 to 500 instead of 500 to 700.
    panel.SetLocalScale({-1, 1, 0});
    EXPECT_EQ(HitAt({350, 550}), "panel");
    EXPECT_EQ(HitAt({550, 550}), "");
    // The turn comes after the mirroring, about the same corner: the panel now covers x from 400
    // to 500 and y from 300 to 500.
    panel.SetLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(HitAt({450, 350}), "panel");

    // Cuts off what lies below y = 400, so the panel is hit at 450 but no longer at 350.
    window.AddComponent<RectMask>().padding.bottom = 400;
    EXPECT_EQ(HitAt({450, 350}), "");
    EXPECT_EQ(HitAt({450, 450}), "panel");
    panel.SetLocalScale({0, 0, 0});
    EXPECT_EQ(HitAt({500, 500}), "");
}

TEST_F(UiEvents, EventsRiseToTheNearestHandlerAndHoverGoesOnDuringDrags) {
    auto& handle = Box(*root, {0, 0, 200, 200}).AddComponent<Recorder>();
    // The panel is what gets hit; the Recorder that hears of it sits on its parent.
    Panel(handle.Object(), {0, 0, 200, 200});
    auto& bin = Panel(*root, {500, 0, 200, 200}).AddComponent<Recorder>();

    Press({100, 100});
    // Five units are too short to begin a drag, so the handle hears only a click.
    MoveTo({105, 100});
    Release();
    EXPECT_THAT(handle.Take(), ElementsAre("enter", "down", "up", "click"));

    Press({100, 100});
    // The drag stays with the handle while hover passes to the bin. Released over another object,
    // the press ends without a click, and the bin hears nothing of it.
    MoveTo({600, 100});
    EXPECT_THAT(bin.Take(), ElementsAre("enter"));
    Release();
    EXPECT_THAT(handle.Take(), ElementsAre("down", "exit", "begin", "drag", "up", "end"));
    EXPECT_THAT(bin.Take(), IsEmpty());
    bin.GetComponent<Image>()->raycastTarget = false;
    // The pointer rests, yet a frame notices that what lay under it can no longer be hit.
    RunFrames();
    EXPECT_THAT(bin.Take(), ElementsAre("exit"));
}

TEST_F(UiEvents, AHandlerMayDestroyOrDeactivateItsOwnTree) {
    // The moves below go through each of these moments once: a release over the pressed object
    // clicks even after a drag, and leaving at the end gives the exit.
    for (const std::string moment : {"enter", "down", "begin", "drag", "up", "click", "end", "exit"}) {
        for (const bool destroys : {true, false}) {
            GameObject& parent = Panel(*root, {0, 0, 300, 300});
            GameObject& object = Panel(parent, {0, 0, 300, 300});
            bool reacted = false;
            object.AddComponent<Recorder>().react = [&](const std::string& what) {
                if (what != moment) return;
                reacted = true;
                destroys ? DestroyImmediate(parent) : parent.SetActive(false);
            };
            // A second handler on the same object: once the first has removed the tree, the rest
            // of that event and all later ones must pass it by.
            object.AddComponent<Recorder>().react = [&](const std::string&) { EXPECT_FALSE(reacted) << moment; };
            Press({50, 50});
            MoveTo({200, 200}, 2);
            Release();
            MoveTo({900, 900});
            EXPECT_TRUE(reacted) << moment;
        }
    }
}

TEST_F(UiEvents, AButtonClicksOnlyWhenItMay) {
    auto& button = AddButton(*root, {0, 0, 200, 200});
    // A reference, so each check reads the colour of that moment.
    const Color& tint = button.GetComponent<Image>()->tint;
    Press({50, 50});
    EXPECT_EQ(tint, button.pressedColor);
    MoveTo({150, 150});
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(tint, Color::White());

    // Let go outside the button. This and the three attempts after it, with the button disabled,
    // its group disabled and the EventSystem switched off during a press, must add nothing to the
    // one click.
    Press({50, 50});
    MoveTo({500, 50});
    Release();

    button.SetInteractable(false);
    EXPECT_EQ(tint, button.disabledColor);
    Tap({50, 50});
    button.SetInteractable(true);

    auto& group = root->AddComponent<CanvasGroup>();
    group.interactable = false;
    Tap({50, 50});
    group.interactable = true;

    Press({50, 50});
    EventSystem::SetEnabled(false);
    RunFrames();
    EXPECT_EQ(tint, Color::White());
    EventSystem::SetEnabled(true);
    Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEvents, TheHostTakesAllInputWhileItCaptures) {
    AddButton(*root, {0, 0, 200, 200});
    GameObject& host = HostCanvas();
    AddButton(host, {500, 0, 200, 200});
    auto& capture = host.AddComponent<InputCapture>();
    capture.onEscape.Add(capture, [&] { host.SetActive(false); });

    // Falls on the app's own button, but the capture keeps it both from that button and from
    // Input.
    Press({50, 50});
    EXPECT_FALSE(Input::PointerDown() || Input::PointerHeld() || Input::TouchCount() > 0);
    Release();
    EXPECT_FALSE(Input::PointerUp());
    Send(input::Wheel{{0, 1}});
    EXPECT_EQ(Input::WheelDelta(), Vector2());
    EXPECT_EQ(clicks, 0);
    Tap({550, 50});
    EXPECT_EQ(clicks, 1);

    Hit(Key::Escape);
    EXPECT_FALSE(host.ActiveSelf());
    EXPECT_FALSE(Input::KeyDown(Key::Escape)) << "the key that closed the sheet is not the game's";
    // With the sheet closed nothing captures any more, and the same key reaches the game.
    Hit(Key::Escape);
    EXPECT_TRUE(Input::KeyDown(Key::Escape));

    Press({50, 50});
    // Capture begins in the middle of a press. The game still gets the release, so that it is not
    // left with a pointer held down, but the button does not click.
    host.SetActive(true);
    Release();
    EXPECT_TRUE(Input::PointerUp()) << "the game saw this press begin";
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEvents, ABannerHidesOnlyThePressesOnIt) {
    AddButton(HostCanvas(), {0, 0, 1242, 150});
    // Stops the app's UI only: the banner's button still clicks. Without an InputCapture just the
    // presses on the banner are hidden, and y = 500 lies above its 150.
    EventSystem::SetEnabled(false);
    Tap({50, 50});
    EXPECT_FALSE(Input::PointerUp());
    EXPECT_EQ(clicks, 1);
    Press({50, 500});
    EXPECT_TRUE(Input::PointerDown());
}

TEST_F(UiEvents, AToggleShowsAndReportsItsState) {
    auto& toggle = Panel(*root, {0, 0, 100, 100}).AddComponent<Toggle>();
    toggle.checkMark = Panel(toggle.Object(), {0, 0, 100, 100});
    std::vector<bool> heard;
    toggle.onValueChanged.Add(toggle, [&](bool on) { heard.push_back(on); });
    // Neither this nor the next call is heard: the first is silent by request, the second changes
    // nothing.
    toggle.SetIsOnWithoutNotify(true);
    toggle.SetIsOn(true);
    Tap({50, 50});
    EXPECT_FALSE(toggle.checkMark->ActiveSelf());
    Tap({50, 50});
    EXPECT_THAT(heard, ElementsAre(false, true));
}

TEST_F(UiEvents, ASliderFollowsThePointerInWholeSteps) {
    auto& slider = Panel(*root, {100, 0, 1000, 100}).AddComponent<Slider>();
    slider.fillRect = Panel(slider.Object(), {}).GetTransform().Stretch();
    slider.handleRect = Panel(slider.Object(), {}).GetTransform().Place(anchor::kCenter, {}, {100, 100});
    slider.SetRange(0, 100);
    slider.SetWholeNumbers(true);
    std::vector<float> heard;
    slider.onValueChanged.Add(slider, [&](float value) { heard.push_back(value); });

    // (602 - 100) / 1000 of the range is 50.2, which rounds to 50, and the fill takes half of the
    // width.
    Tap({602, 50});
    EXPECT_EQ(slider.fillRect->WorldBounds(), (Rect{100, 0, 500, 100}));
    // The handle's centre is at 600, and the grip 40 to its right is kept: pressing changes
    // nothing, and moving to 650 puts the centre at 610, which is 51 and not 55.
    Press({640, 50});  // on the handle, off its centre
    MoveTo({650, 50});
    // Past the end the value stops at 100 and the handle at 1100; the height of the pointer does
    // not matter.
    MoveTo({1240, 900});
    Release();
    EXPECT_EQ(slider.handleRect->Position().x, 1100);
    // Values set from code are rounded and reported too, a half going up to 13.
    slider.SetValue(12.5F);
    EXPECT_THAT(heard, ElementsAre(50, 51, 100, 13));
}

}  // namespace
