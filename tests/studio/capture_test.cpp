/*
 * Drives the studio's capture screen with simulated touches and checks the box it marks, the PNG
 * it stores or shares and the notice it shows. A typical case opens the camera over a placed
 * sticker, changes the box or the phone's state, taps the shutter, waits for the notice and
 * compares the decoded file with BarePicture of the same box. Permissions, intents and share
 * requests are held by the phone object, so a refusal can be staged before a tap and its effects
 * counted after it. The last case builds the shutter swap from bare objects instead.
 */
#include <filesystem>

#include "app/language/language_manager.h"
#include "app/settings/setting_manager.h"
#include "engine/base/files.h"
#include "engine/platform/application.h"
#include "studio/capture/capture_buttons.h"
#include "studio/capture/notice_bar.h"
#include "studio_fixture.h"

namespace {

using namespace engine;
using namespace GameStudio;

class StudioCapture : public StudioTest {
protected:
    // The sticker is not deselected before the camera is tapped, so its outline is among the
    // things a picture must leave out. Returns once the shutter is there, so a case can use the
    // capture controls at once.
    void OpenCamera() {
        Open();
        Choose("sticker", 2);
        player.Tap("studio.camera");
        player.Until("capture.shutter");
    }
    static Rect Box() { return FindObjectOfType<StudioCaptureBox>()->GetCaptureRect(); }
    static bool IsLit(std::string_view button) {
        return drive::Find(button)->GetComponent<Image>()->GetSprite()->Name() == "choice_on";
    }
    void ExpectNotice(const std::string& outcome) {
        EXPECT_EQ(Await<NoticeBar>("capture.notice").noticeText->GetText(),
                  LanguageManager::TranslateLanguage("studio_note_screenshot_" + outcome));
        EXPECT_TRUE(IsShown("capture.shutter"));
    }
    std::string AlbumFile() const { return phone.options.pictures + "/Mirabow/quonel_studio.png"; }
    static bool Holds(const std::string& file, const Bitmap& picture) {
        // A file that cannot be read is decoded from an empty string, so there is no access to an
        // empty optional.
        return DecodePicture(files::Read(file).value_or("")) == picture;
    }
};

TEST_F(StudioCapture, ThePictureIsExactlyTheBoxWithoutInterfaceOrBanner) {
    struct Case {
        Vector2Int screen;
        const char* preset;
        Rect box;
    };
    // A box's y is its lower edge. The opening box is centred, (2208 - 1242) / 2 = 483, while the
    // square preset at 1080x1920 touches the top: 840 + 1080 = 1920.
    for (const auto& [screen, preset, box] : {Case{{1242, 2208}, nullptr, {0, 483, 1242, 1242}},
                                              {{1242, 2208}, "capture.square", {0, 771, 1242, 1242}},
                                              {{1080, 1920}, "capture.square", {0, 840, 1080, 1080}},
                                              {{1080, 2340}, "capture.full", {0, 0, 1080, 2340}}}) {
        UseHandset({.screen = screen});
        OpenCamera();
        if (preset) player.Tap(preset);
        EXPECT_EQ(drive::Find("capture.frame")->GetTransform().WorldBounds(), box);
        // The second is taken while the first one's notice shows.
        for (int shot = 0; shot < 2; ++shot) {
            // Without this the second shot could pass on the file left by the first.
            files::Remove(AlbumFile());
            player.Tap("capture.shutter");
            ExpectNotice("success");
            EXPECT_TRUE(Holds(AlbumFile(), BarePicture(box))) << screen.y;
        }
    }
}

TEST_F(StudioCapture, AnEmptyBubblesPromptIsNotInThePicture) {
    Open();
    Choose("bubble", 1);
    player.Tap("studio.camera");
    player.Tap("capture.shutter");
    ExpectNotice("success");
    // Hidden only after the shot, so that the reference picture lacks the prompt; the stored one
    // must have left it out by itself.
    drive::Find("prompt")->SetActive(false);
    EXPECT_TRUE(Holds(AlbumFile(), BarePicture(Box())));
}

TEST_F(StudioCapture, TheHandlesAndTheSlideKeepTheBoxOnTheScreen) {
    OpenCamera();
    EXPECT_TRUE(IsLit("capture.square") && !IsLit("capture.full"));
    // The edges follow the finger's height only: 1500 - 520 gives the height 980, and the x of
    // either drop leaves the full width alone.
    player.Drag("capture.top", Vector2(100, 1500));
    player.Drag("capture.bottom", Vector2(621, 520));
    EXPECT_EQ(Box(), (Rect{0, 520, 1242, 980}));
    EXPECT_FALSE(IsLit("capture.square") || IsLit("capture.full"));

    // The finger rises by 400 but the box by 200, from 520 to 720.
    player.Drag(Vector2(300, 800), Vector2(300, 1200));
    EXPECT_NEAR(Box().y, 720, 0.01);
    // Repeated slides push against the top, where the box stops at 2208 - 980 = 1228 with its
    // height unchanged.
    for (int i = 0; i < 3; ++i) player.Drag(Vector2(300, 400), Vector2(300, 1900));
    EXPECT_EQ(Box(), (Rect{0, 1228, 1242, 980}));

    // Following the finger to 2200 would leave a height of 8. The edge stops at 1848 instead,
    // which keeps 360 below the top at 2208.
    player.Drag("capture.bottom", Vector2(621, 2200));
    EXPECT_EQ(Box(), (Rect{0, 1848, 1242, 360}));
    player.Tap("capture.close");
    player.Tap("studio.camera");
    EXPECT_EQ(Box().height, 360);
}

TEST_F(StudioCapture, ARefusalOrAFailedStoreShowsTheFailureNoticeWhichFades) {
    OpenCamera();
    player.GrantPermissions(false);
    player.Tap("capture.shutter");
    ExpectNotice("fail");
    EXPECT_EQ(phone.intents->activities.size(), 1);
    EXPECT_FALSE(files::Exists(AlbumFile()));
    player.Wait(2.6);
    EXPECT_FALSE(IsShown("capture.notice"));

    player.GrantPermissions(true);
    // A plain file takes the album folder's path, so nothing can be stored inside it even with the
    // permission granted. This works because no earlier shot in this case has created the folder.
    ASSERT_TRUE(files::Write(phone.options.pictures + "/Mirabow", "a file in the album's place"));
    player.Tap("capture.shutter");
    ExpectNotice("fail");
}

TEST_F(StudioCapture, ASaveThatOutlastsTheFailTimerStillHasNoInterface) {
    OpenCamera();
    phone.permissions->answer = host::SwitchedPermissions::Answer::GrantedWhenAsked;
    player.Press("capture.shutter");
    // Focus goes before the release that fires the shutter, which keeps the save pending until
    // focus returns further down.
    app->SetFocused(false);
    player.Release();
    player.Wait(4.8);
    EXPECT_FALSE(IsShown("capture.shutter"));
    ExpectNotice("fail");

    // Opened while the save is pending: the late picture must not contain the settings, and they
    // must still be open afterwards.
    SettingManager::Instance()->OpenSettingCanvas();
    app->SetFocused(true);
    player.Wait(0.1);
    ExpectNotice("success");
    EXPECT_TRUE(Holds(AlbumFile(), BarePicture(Box())));
    EXPECT_TRUE(IsShown("settings.close"));
}

TEST_F(StudioCapture, TheBackKeyAroundTheShutterAsksOnceTheInterfaceIsBack) {
    OpenCamera();
    for (const int framesLate : {0, 1}) {
        SCOPED_TRACE(framesLate);
        player.Press("capture.shutter");
        // Fed directly, so the loop alone decides how many frames pass before the back key: none
        // in the first round, one in the second.
        app->Feed(input::PointerButton{Input::PointerPosition(), false});
        RunFrames(framesLate);
        player.Back();
        player.Tap("popup.no");
    }
}

TEST_F(StudioCapture, SharingOffersTheBoxAndSaysSoWhenTheFileCannotBeWritten) {
    OpenCamera();
    player.Tap("capture.hashtag");
    EXPECT_THAT(phone.intents->links, testing::ElementsAre(testing::StartsWith("https://")));

    const std::string file = Application::TemporaryCachePath() + "/Mirabow_Studio_KVAX.png";
    // A folder with something in it stands at the file's path, so the file can neither be opened
    // for writing nor replace an empty folder.
    std::filesystem::create_directories(file + "/in the way");
    player.Tap("capture.share");
    EXPECT_TRUE(phone.sharing->requests.empty());
    EXPECT_EQ(Await<NoticeBar>("capture.notice").noticeText->GetText(),
              LanguageManager::TranslateLanguage("studio_note_share_fail"));
    EXPECT_TRUE(IsShown("capture.shutter"));
    // Lets the failure notice fade, or the check for no notice after the next share would find
    // this one.
    player.Wait(2.6);

    std::filesystem::remove_all(file);
    player.Tap("capture.share");
    player.Wait(0.5);
    EXPECT_FALSE(IsShown("capture.notice"));
    ASSERT_EQ(phone.sharing->requests.size(), 1);
    EXPECT_EQ(phone.sharing->requests[0].file, file);
    EXPECT_EQ(phone.sharing->requests[0].subject, "[Mirabow]");
    EXPECT_TRUE(IsShown("capture.shutter"));
    EXPECT_TRUE(Holds(file, BarePicture(Box())));
}

TEST_F(StudioCapture, TheModeSwapTurnsTheOtherShutterIntoItsSmallButton) {
    Open();
    auto& swap = Spawn<ScreenShotButtonSwap>();
    for (auto* part : {&swap.screenShotButton, &swap.gifCaptureButton, &swap.toScreenShotButton,
                       &swap.toGifCaptureButton, &swap.toScreenShotOriginTransform, &swap.toGifCaptureOriginTransform})
        *part = swap.Object().AddChild("part").GetTransform();
    swap.toScreenShotOriginTransform->SetPosition({-200, 0, 0});
    // Names the active parts in a fixed order: capitals for the two shutters, small letters for
    // the buttons that lead to them. "Pg" is thus the picture shutter beside the small GIF button.
    const auto shown = [&swap] {
        std::string letters;
        for (const auto& [part, letter] : {std::pair(swap.screenShotButton, 'P'),
                                           {swap.gifCaptureButton, 'G'},
                                           {swap.toScreenShotButton, 'p'},
                                           {swap.toGifCaptureButton, 'g'}}) {
            if (part->Object().ActiveSelf()) letters += letter;
        }
        return letters;
    };
    player.Wait(0.5);
    EXPECT_EQ(shown(), "Pg");
    swap.ToGIF();
    // During the change both shutters are active; the small button replaces the old shutter only
    // when the movement has ended at -200.
    EXPECT_EQ(shown(), "PG");
    player.Wait(0.5);
    EXPECT_EQ(shown(), "Gp");
    EXPECT_EQ(swap.screenShotButton->Position().x, -200);
    EXPECT_EQ(swap.gifCaptureButton->LocalScale().x, 1);
}

}  // namespace
