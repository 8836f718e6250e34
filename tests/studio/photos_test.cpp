/*
 * Follows a photo from the gallery picker into a sticker, a frame or the background, and checks
 * what is shown, stored and freed along the way. The picker's answer arrives after the object was
 * chosen, so the cases look at the time in between as well as at cancelled picks, unreadable files
 * and refused permissions. Two components, the image loader and the older photo manager, are also
 * spawned and called directly, with their callbacks counted or recorded.
 */
#include <filesystem>

#include "engine/base/files.h"
#include "studio/objects/sticker.h"
#include "studio/objects/studio_frame.h"
#include "studio/photos/photo_manager.h"
#include "studio_fixture.h"

namespace {

using namespace engine;
using namespace GameStudio;
using testing::ElementsAre;
using testing::MatchesRegex;

using StudioPhotos = StudioTest;

TEST_F(StudioPhotos, APhotoObjectWithoutAPhotoIsNeverStored) {
    Open();
    // Sticker 0 and frame 1 both ask for a photo when chosen. Neither may be stored while the
    // picker is open or after it is cancelled.
    for (const auto& [tab, index] : {std::pair("sticker", 0), {"frame", 1}}) {
        Choose(tab, index);
        // On a phone the picker pauses the app, which saves.
        player.Away(1);
        EXPECT_TRUE(Stored().studioObjectDataList.empty() && Stored().frameDataList.empty());
        player.CancelPick();
        player.Wait(0.2);
        EXPECT_TRUE(Stored().studioObjectDataList.empty() && Stored().frameDataList.empty());
        EXPECT_FALSE(IsShown("Sticker") || IsShown("StudioFrame") || Selected());
    }
}

TEST_F(StudioPhotos, TheBackgroundChangesOnlyWhenAPhotoHasLoaded) {
    UseHandset({.screen = {1080, 1920}});
    Open();
    const Image& image = Studio().StudioBackground().BGImage();
    Choose("background", 3);
    // Background 0 is the user's photo. Neither the cancelled pick nor the unreadable file may
    // replace background 3, on screen or in the store.
    Choose("background", 0);
    player.CancelPick();
    ChoosePhoto("background", 0, folder / "missing.png");
    EXPECT_EQ(image.GetSprite()->Name(), "studio_background_3");
    EXPECT_EQ(Stored().backgroundImageData->index, 3);

    // On the 1080x1920 screen a wide photo is fitted to the width, 300 * 1080 / 400 = 810, while
    // an upright or square one is fitted to the height, 300 * 1920 / 400 = 1440, and runs over the
    // sides.
    for (const auto& [photo, fitted] : {std::pair<Vector2Int, Vector2>({400, 300}, {1080, 810}),
                                        {{300, 400}, {1440, 1920}},
                                        {{64, 64}, {1920, 1920}}}) {
        ChoosePhoto("background", 0, Photo(photo.x, photo.y));
        EXPECT_EQ(image.GetTransform().Size(), fitted);
        EXPECT_EQ(Stored().backgroundImageData->index, 0);
        EXPECT_EQ(Stored().backgroundImageData->path, Photo(photo.x, photo.y));
    }
}

TEST_F(StudioPhotos, AFrameIsStretchedRoundItsPhotoAndSelectedWhenThatArrives) {
    Open();
    Choose("frame", 1);
    EXPECT_FALSE(Selected());
    player.Pick(Photo());
    player.Wait(0.2);
    auto& frame = dynamic_cast<StudioFrame&>(*Selected());

    const Sprite& sprite = *frame.frameImage->GetSprite();
    const Rect whole = frame.frameImage->GetTransform().WorldBounds();
    // The frame's picture is scaled as a whole, borders included, and separately per axis. A
    // sprite 500 wide drawn at 600 has a stretch of 1.2, so a left border of 50 would take up 60
    // and the photo must start there.
    const Vector2 stretch = whole.Size() / sprite.Size();
    const Rect photo = frame.LocalPathImage().TargetImage().GetTransform().WorldBounds();
    EXPECT_EQ(photo.Size(), Vector2(400, 300));
    EXPECT_NEAR(photo.x - whole.x, sprite.Border().left * stretch.x, 0.01);
    EXPECT_NEAR(photo.y - whole.y, sprite.Border().bottom * stretch.y, 0.01);
    EXPECT_NEAR(whole.Max().y - photo.Max().y, sprite.Border().top * stretch.y, 0.01);

    // No finger is down, so the new frame must not follow the mouse.
    const Vector2 place = Middle(frame);
    player.Move(Vector2(200, 1500));
    EXPECT_EQ(Middle(frame), place);
}

TEST_F(StudioPhotos, APhotoIsFreedWhenNothingShowsIt) {
    Open();
    // A weak pointer watches the texture without keeping it alive, so it expires once the last
    // real owner lets go.
    const auto photoIn = [](const Image& image) { return std::weak_ptr(image.GetSprite()->TextureFor(1)); };
    ChoosePhoto("background", 0, Photo());
    const auto background = photoIn(Studio().StudioBackground().BGImage());
    ChoosePhoto("sticker", 0, Photo());
    const auto sticker = photoIn(*StudioObjectScaler::GetDetectSticker()->stickerImage);
    ReadScreen();

    // A deleted sticker goes back to its pool instead of being destroyed, so it has to give up its
    // photo by itself. The screen is drawn once more before the check, in case drawing still holds
    // the old textures.
    player.Tap("selection.delete");
    Choose("background", 2);
    ReadScreen();
    EXPECT_TRUE(sticker.expired());
    EXPECT_TRUE(background.expired());
}

TEST_F(StudioPhotos, EveryKindOfBadFileEndsAsFail) {
    const std::string whole = *files::Read(Photo());
    ASSERT_TRUE(files::Write(folder / "cut.jpg", whole.substr(0, whole.size() / 2)));
    ASSERT_TRUE(files::Write(folder / "words.png", "no picture"));
    ASSERT_TRUE(files::Write(folder / "huge.jpg", whole));
    // Grows the file to 300 MiB. It still begins with a complete picture, so its size is what sets
    // it apart from a good file.
    std::filesystem::resize_file(folder / "huge.jpg", 300 << 20);

    auto& loader = Spawn<GalleryImageLoader>();
    std::vector<CallbackResult> results;
    loader.bringImageWithPathCallback.Add(loader, [&results](CallbackResult result, const TexturePtr&,
                                                             const std::string&) { results.push_back(result); });
    // The last name stands for the folder itself, a path that exists but is no file.
    for (const char* name : {"missing.png", "cut.jpg", "words.png", "huge.jpg", "."})
        loader.CallbackImageFromGallery(folder / name);
    loader.CallbackImageFromGallery("");
    loader.CallbackImageFromGallery(Photo());
    using enum CallbackResult;
    // No frame has run since the calls, so each callback came before its call returned. The sixth
    // call reports NONE and not FAIL, and the last shows that the loader still works after the
    // failures.
    EXPECT_THAT(results, ElementsAre(FAIL, FAIL, FAIL, FAIL, FAIL, NONE, SUCCESS));
}

TEST_F(StudioPhotos, ARefusedPermissionOpensTheSettingsAndALaterGrantWorks) {
    Open();
    player.GrantPermissions(false);
    Choose("sticker", 0);
    player.Wait(0.5);
    EXPECT_FALSE(IsShown("Sticker") || phone.gallery->IsPicking());
    // A refusal leaves neither a sticker nor an open picker, just one request for the app's
    // settings page.
    ASSERT_EQ(phone.intents->activities.size(), 1);
    EXPECT_EQ(phone.intents->activities[0].action, "android.settings.APPLICATION_DETAILS_SETTINGS");

    phone.permissions->answer = host::SwitchedPermissions::Answer::GrantedWhenAsked;
    ChoosePhoto("sticker", 0, Photo());
    Deselect();
    EXPECT_EQ(Stored().studioObjectDataList.at(0).path, Photo());
}

TEST_F(StudioPhotos, TheOlderManagerWritesUnderTheStorageRootAndPicks) {
    Open();
    auto& manager = Spawn<PhotoManager>();
    int calls = 0;
    // The size -1 by 100 yields a picture of 1242x100, as the pick below confirms: -1 takes the
    // full width of the screen.
    manager.CaptureScreenShot([&calls] { ++calls; }, -1, 100);
    player.Wait(0.1);
    const std::string path = phone.gallery->ImagePaths(Gallery::Volume::External).at(0);
    EXPECT_THAT(path, MatchesRegex(phone.device->storageRoot + "/DCIM/Screenshots/Mirabow_[0-9]{14}\\.png"));
    EXPECT_EQ(phone.intents->broadcasts.at(0).data, "file://" + path);
    // The list puts one slash more before the path than the broadcast does, and code that strips
    // the prefix has to allow for that.
    EXPECT_THAT(PhotoManager::GetAllGalleryImagePaths(), ElementsAre("file:///" + path));

    Vector2 picked;
    manager.OnClickedBringImagePath([&picked](CallbackResult, const TexturePtr& photo) { picked = photo->Size(); });
    player.Pick(path);
    player.Wait(0.1);
    EXPECT_EQ(picked, Vector2(1242, 100));

    player.GrantPermissions(false);
    manager.CaptureScreenShot([&calls] { ++calls; });
    player.Wait(0.5);
    // The callback also runs when the permission is refused, so a caller waiting for it is not
    // left hanging; the unchanged broadcast count shows that no new picture was announced.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(phone.intents->broadcasts.size(), 1);
}

}  // namespace
