/*
 * Edits objects on an open studio canvas by touch and checks the result in three places: the
 * objects' transforms, the stored canvas data and the pixels on the screen. Objects come from
 * spawners with a limited pool and are selected when placed; the outline's buttons and handle then
 * act on the selection, and a held object can be dropped in the trash. Because a deleted object is
 * handed out again, several checks concern what it keeps from its earlier use. Positions assume
 * the 1242x2208 screen, whose centre is (621, 1104).
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/event_system.h"
#include "studio/editing/speech_bubble_palette.h"
#include "studio/editing/studio_object_selecter.h"
#include "studio/objects/spawners.h"
#include "studio/objects/speech_bubble.h"
#include "studio/objects/sticker.h"
#include "studio/objects/studio_sprite_container.h"
#include "studio_fixture.h"

namespace {

using namespace engine;
using namespace GameStudio;

class StudioEditing : public StudioTest {
protected:
    void SetUp() override {
        StudioTest::SetUp();
        Open();
    }
};

TEST_F(StudioEditing, NewObjectsAreStaggeredUntilThePoolIsFull) {
    StickerSpawner& spawner = Studio().StickerSpawner();
    int failures = 0;
    spawner.OnFailSpawnEvent.Add(spawner, [&failures] { ++failures; });
    for (int i = 0; i < 60; ++i) {
        spawner.Spawn(2);
        // Each object lands 10 further right and 10 lower than the one before, and every eleventh
        // step starts over: i = 10 gives (721, 1004), i = 11 is back at (621, 1104).
        EXPECT_EQ(Middle(*Selected()), Vector2(621 + i % 11 * 10, 1104 - i % 11 * 10));
    }
    // The pool holds 60, so this one raises the failure event and places nothing.
    spawner.Spawn(2);
    EXPECT_EQ(failures, 1);

    const Ref<StudioObject> last = Selected();
    player.Tap("selection.delete");
    EXPECT_EQ(Stored().studioObjectDataList.size(), 59);
    spawner.Spawn(3);
    EXPECT_EQ(Selected(), last);
    // This is step 60, and 60 % 11 = 5 puts it 50 from the centre on both axes. The refused spawn
    // used up no step, or the offset would be 60.
    EXPECT_EQ(Middle(*last), Vector2(671, 1054));
}

TEST_F(StudioEditing, APressBringsAnObjectForwardAndTheArrowsMoveItOneStep) {
    StudioObject& first = Place("sticker", 2);
    // Grabbed 30 right and 20 above its middle, the object keeps that distance to the finger, so a
    // drop at (330, 1220) puts the middle at (300, 1200).
    player.Drag(Middle(first) + Vector2(30, 20), Vector2(330, 1220));
    EXPECT_EQ(Middle(first), Vector2(300, 1200));
    Choose("sticker", 3);
    Choose("sticker", 4);

    player.Tap(Middle(first));
    EXPECT_EQ(Selected(), Ref(first));
    // With three objects the index runs from 4 to 6. The third "back" finds the object already
    // lowest and leaves it at 4.
    for (const auto& [button, place] : {std::pair("front", 6), {"back", 5}, {"back", 4}, {"back", 4}, {"front", 5}}) {
        player.Tap(std::string("selection.") + button);
        EXPECT_EQ(first.GetTransform().SiblingIndex(), place);
    }
}

TEST_F(StudioEditing, TheHandleTurnsSnapsAndScalesWithinLimits) {
    const StudioObject& sticker = Place("sticker", 2);
    player.Tap("selection.flip");
    // The handle sits at the lower right corner. Turning and scaling this vector gives the point
    // to which the handle must be dragged for a wanted angle and scale.
    const Vector3 corner(sticker.GetTransform().Size() * Vector2(0.5F, -0.5F), 0);
    struct Case {
        float angle, scale, endAngle, endScale;
    };
    // An angle snaps down when it is just past a quarter turn: 93 becomes 90 and 4 becomes 0,
    // while 87 and 359, just short of one, stay. The scale is held between 0.75 and 5, so 0.5 and
    // 6 end at those limits.
    for (const Case& c :
         {Case{93, 2, 90, 2}, {87, 2, 87, 2}, {359, 0.5F, 359, 0.75F}, {4, 1.5F, 0, 1.5F}, {135, 6, 135, 5}}) {
        player.Drag("selection.handle", Middle(sticker) + Vector2(Euler({0, 0, c.angle}) * corner) * c.scale);
        EXPECT_NEAR(sticker.GetTransform().EulerAngles().z, c.endAngle, 0.01);
        // The flip made before the loop lives in the sign of the x scale, and turning or scaling
        // must preserve it.
        EXPECT_NEAR(sticker.GetTransform().LocalScale().x, -c.endScale, 0.001);
        EXPECT_NEAR(sticker.GetTransform().LocalScale().y, c.endScale, 0.001);
    }
}

TEST_F(StudioEditing, TheHandleOnTheCentreChangesNothingAndTheButtonsNeedASelection) {
    const StudioObject& sticker = Place("sticker", 2);
    player.Press("selection.handle");
    // On the exact middle the handle has no direction and no distance to derive an angle or scale
    // from, so both must stay as they were.
    app->Feed(input::PointerMove{Middle(sticker)});
    player.Step();
    player.Release();
    Deselect();
    EXPECT_EQ(Stored().studioObjectDataList.at(0).scale, Vector2(1, 1));
    EXPECT_EQ(Stored().studioObjectDataList.at(0).rotation, Quaternion());

    // With nothing selected, the outline's methods are called directly and must leave the stored
    // text exactly the same.
    const auto before = player.Store("StudioData");
    StudioObjectScaler& outline = Studio().StudioObjectScaler();
    outline.Flip();
    outline.SetDisable();
    outline.SetLayerBack();
    outline.SetHandle({5, 5});
    Deselect();
    EXPECT_EQ(player.Store("StudioData"), before);
}

TEST_F(StudioEditing, TheOutlinesButtonsStayWithinReachAndAMovedHandleDoesNotJump) {
    Transform& bubble = Place("bubble", 1).GetTransform();
    for (const float scale : {0.75F, 5.0F}) {
        // At the largest scale or near an edge the outline's own corners can lie off the screen,
        // so the buttons have to move in to where a touch still reaches them.
        for (const Vector2& place : {Vector2(0, 2208), {1242, 1900}, {621, 100}, {621, 1104}, {1200, 700}}) {
            bubble.SetLocalScale(Vector3(scale));
            bubble.SetPosition({place, 0});
            player.Step();
            for (const char* name : {"handle", "delete", "flip", "front", "back"}) {
                const GameObject& button = *drive::Find(std::string("selection.") + name);
                EXPECT_TRUE(EventSystem::Reaches(Vector2(button.GetTransform().Position()), button)) << name;
            }
        }
    }
    // The loop ends at scale 5 near the right edge. A drag of 20 on each axis may only shrink the
    // bubble a little, to about 4.85; measuring from the corner instead of the grip would make it
    // jump.
    const Vector2 grip = Middle(*Studio().StudioObjectScaler().handle);
    player.Drag(grip, grip + Vector2(-20, 20));
    EXPECT_NEAR(bubble.LocalScale().y, 4.85, 0.1);
}

TEST_F(StudioEditing, TheTrashShowsOnlyForAHeldObjectAndDeletesWhatIsDroppedInIt) {
    Choose("sticker", 2);
    player.Tap("Sticker");
    player.Wait(0.3);
    // Holding the handle is not holding the object, so the bin must stay hidden.
    player.Press("selection.handle");
    player.Wait(0.3);
    EXPECT_FALSE(IsShown("studio.trash.bin"));
    player.Release();

    // The release happens at the screen's centre, some time after leaving the trash. After 0.2 s
    // the object is kept; after 0.05 s the drop still counts as one into the trash.
    const auto visitTrashThenRelease = [this](double secondsAway) {
        player.Press("Sticker");
        player.Move("studio.trash");
        EXPECT_TRUE(IsShown("studio.trash.bin"));
        app->Feed(input::PointerMove{{621, 1104}});
        player.Wait(secondsAway);
        player.Release();
        EXPECT_FALSE(IsShown("studio.trash.bin"));
    };
    visitTrashThenRelease(0.2);
    ASSERT_TRUE(Selected());
    visitTrashThenRelease(0.05);
    EXPECT_FALSE(Selected());
    EXPECT_TRUE(Stored().studioObjectDataList.empty());
}

TEST_F(StudioEditing, AHeldObjectIsDrawnOverTheDrawerUntilItIsDroppedAndFadedOverTheArmedBin) {
    Sticker& sticker = Place<Sticker>("sticker", 2);
    Deselect();
    const auto around = [](Vector2 point) { return Rect{point.x - 60, point.y - 60, 120, 120}; };
    // What lies under the sticker there, drawn without it.
    const auto bare = [&sticker](Rect area) {
        // Only the image is switched off, not the object, so the drag in progress goes on.
        sticker.stickerImage->SetEnabled(false);
        Bitmap picture = ReadScreen(area);
        sticker.stickerImage->SetEnabled(true);
        return picture;
    };
    // Over the drawer, well away from the trash.
    const Vector2 overDrawer{160, 300};
    player.Press(Middle(sticker));
    app->Feed(input::PointerMove{overDrawer});
    // Gives the bin and any fading time to settle, since the pixels are compared exactly later on.
    player.Wait(0.7);
    ASSERT_TRUE(IsShown("studio.trash.bin"));
    ASSERT_EQ(Middle(sticker), overDrawer);
    const Bitmap drawer = bare(around(overDrawer));
    EXPECT_FALSE(ReadScreen(around(overDrawer)) == drawer);

    // Over the bin, which shows through it.
    const Vector2 overBin(drive::Find("studio.trash.bin")->GetTransform().Position());
    app->Feed(input::PointerMove{overBin});
    player.Wait(0.7);
    ASSERT_EQ(Middle(sticker), overBin);
    // The same spot is read three times: faded as the drag shows it, without the sticker, and with
    // the sticker at full opacity. The last two are enough to compute what the first should be.
    const Bitmap armed = ReadScreen(around(overBin)), bin = bare(around(overBin));
    auto& group = *sticker.Object().GetComponent<CanvasGroup>();
    group.alpha = 1;
    const Bitmap full = ReadScreen(around(overBin));
    // Restores the opacity the drag had set before the drag continues.
    group.alpha = 0.6F;
    int covered = 0, off = 0;
    for (std::size_t i = 0; i < armed.pixels.size(); ++i) {
        const Color32 shown = armed.pixels[i], under = bin.pixels[i], over = full.pixels[i];
        float most = 0;
        int apart = 0;
        for (const auto channel : {&Color32::r, &Color32::g, &Color32::b}) {
            // The expected blend is 60% sticker and 40% background: 200 over 100 gives 160. A
            // pixel counts as off when a channel misses this by more than 2.5.
            most = std::max(most, std::abs(shown.*channel - (0.6F * over.*channel + 0.4F * under.*channel)));
            apart = std::max(apart, std::abs(over.*channel - under.*channel));
        }
        off += most > 2.5F;
        covered += apart > 60;
    }
    EXPECT_EQ(off, 0);
    // Where sticker and background look alike, any opacity would pass. Over 1000 of the 14400
    // pixels must therefore differ clearly.
    EXPECT_GT(covered, 1000);

    // Dropped over the drawer, it is behind it again.
    app->Feed(input::PointerMove{overDrawer});
    player.Wait(0.3);
    player.Release();
    player.Step();
    EXPECT_EQ(Middle(sticker), overDrawer);
    // The sticker's middle is still here, so matching the view without it means that the drawer
    // covers it.
    EXPECT_TRUE(ReadScreen(around(overDrawer)) == drawer);
}

TEST_F(StudioEditing, ABubbleGrowsRoundItsTextAndComesBackNewAfterItsDeletion) {
    auto& bubble = Place<SpeechBubble>("bubble", 1);
    const Transform& picture = bubble.BubbleImage().GetTransform();
    const Vector2 native = bubble.BubbleImage().GetSprite()->Size();
    player.Tap("SpeechBubble");
    player.Type("Hi");
    EXPECT_EQ(picture.Size(), native);
    player.Type(" there, this is far too much for one small bubble to hold");
    EXPECT_GT(picture.Size().x, native.x);
    EXPECT_FLOAT_EQ(picture.Size().x / picture.Size().y, native.x / native.y);
    EXPECT_EQ(drive::Find("selection.outline")->GetTransform().Size(), bubble.GetTransform().Size() * 2.0F);

    player.Tap("bubble.color#9");
    EXPECT_EQ(bubble.BubbleImage().GetColor(), SpeechBubbleColorData::GetSpeechBubbleColor(9));
    EXPECT_EQ(bubble.ShowText().GetColor(), SpeechBubbleColorData::GetSpeechBubbleTextColor(9));
    player.Tap("selection.flip");
    // The picture is mirrored but the text is not, so it stays readable.
    EXPECT_LT(picture.LossyScale().x, 0);
    EXPECT_GT(bubble.ShowText().GetTransform().LossyScale().x, 0);
    player.Tap("selection.delete");
    EXPECT_FALSE(IsShown("bubble.palette"));

    // The pool returns the same object, which makes the checks below meaningful: flip, text,
    // colour and size must all have been reset.
    ASSERT_EQ(&Place("bubble", 1), &bubble);
    EXPECT_GT(bubble.ShowText().GetTransform().LossyScale().x, 0);
    EXPECT_EQ(bubble.ShowText().GetText(), "");
    EXPECT_EQ(bubble.BubbleImage().GetColor(), Color::White());
    EXPECT_EQ(picture.Size(), native);
}

TEST_F(StudioEditing, AnAnimatedStickerLoopsItsFramesEveryHalfSecond) {
    const auto& sprites = *StudioSpriteContainer::Instance();
    // Looks for the first sticker with more than one frame; the bound makes the test fail instead
    // of searching on without end.
    int index = 1;
    while (sprites.IsSingleSticker(index)) ASSERT_LT(++index, 100);
    const auto frames = sprites.GetStickerSprites(index);
    Studio().StickerSpawner().Spawn(index);
    const Image& image = *StudioObjectScaler::GetDetectSticker()->stickerImage;
    EXPECT_EQ(image.GetTransform().Size(), frames[0]->Size() * 1.4F);
    // Shifts the samples to the middle of each half second, away from the moment of change. The
    // loop takes one step more than there are frames, so three frames would be seen as 0, 1, 2, 0.
    player.Wait(0.25);
    for (std::size_t step = 0; step <= frames.size(); ++step) {
        EXPECT_EQ(image.GetSprite(), frames[step % frames.size()]);
        player.Wait(0.5);
    }
}

TEST_F(StudioEditing, AScreenLeftAloneComesToRest) {
    Choose("bubble", 1);
    player.Wait(6);
    const Bitmap before = ReadScreen();
    player.Wait(0.7);
    EXPECT_TRUE(ReadScreen() == before);
}

TEST_F(StudioEditing, TheDesktopControlTurnsAndScalesOnlyTaggedObjects) {
    StudioObject& sticker = Place("sticker", 2);
    Spawn<StudioObjectSelecter>();
    const auto holdAndUseKeys = [this] {
        player.Press("Sticker");
        app->Feed(input::Wheel{{0, 6}});
        player.PressKey(Key::Q);
        player.Release();
    };
    // The same input is given twice, first without the tag, so that the later turn of 1.5 degrees
    // and scale of 1.1 can only be due to the tag.
    holdAndUseKeys();
    EXPECT_EQ(sticker.GetTransform().EulerAngles().z, 0);
    sticker.Object().SetTag(StudioObjectSelecter::kTag);
    holdAndUseKeys();
    EXPECT_NEAR(sticker.GetTransform().EulerAngles().z, 1.5, 0.001);
    EXPECT_NEAR(sticker.GetTransform().LocalScale().y, 1.1, 0.001);
}

}  // namespace
