/*
 * Tests the picture picker and the share sheet that are laid over the game. The fixture writes
 * small one-coloured pictures into the phone's picture folder, opens a sheet through the Gallery
 * or Sharing service and taps its controls with the driver, while the callbacks collect their
 * results in one list of answers. Colours read from the display tell which picture is shown.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "drive/driver.h"
#include "engine/base/files.h"
#include "engine/render/read_back.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "host/sheets/thumbnail.h"
#include "support/engine_test.h"

namespace {
using namespace engine;
using testing::ElementsAre;

// Stands for a game that listens for Escape, to show whether a key meant for a sheet gets through
// to it.
class EscapeCounter : public Component {
public:
    int count = 0;

protected:
    void Update() override { count += Input::KeyDown(Key::Escape) ? 1 : 0; }
};

class SheetsTest : public EngineTest {
protected:
    // Each is older than the one before, and so comes after it.
    std::string AddPhoto(const std::string& name, Color color = Color::Hex(0x6fd3b5)) {
        std::string path = phone.options.pictures + "/" + name;
        EXPECT_TRUE(files::Write(path, EncodePng(Bitmap(40, 30, Color32::From(color)))));
        // Times are set by hand because files written in quick succession could otherwise share
        // one. The first photo is dated an hour before the test, the second two hours.
        std::filesystem::last_write_time(path, nextTime -= std::chrono::hours(1));
        return path;
    }

    void OpenPicker() {
        Service<Gallery>().PickImage([this](const auto& path) { answers.push_back(path.value_or("cancelled")); });
    }

    void Share(const std::string& file) {
        // An answer is the result, a space and the choice, so one without a choice ends in a
        // space.
        Service<Sharing>().Share({file, "[Subject]", "#one #둘", [this](ShareResult result, const std::string& choice) {
                                      answers.push_back(EnumName(result) + " " + choice);
                                  }});
    }

    // Waits for the control and then for its thumbnail, whose texture may come some frames later,
    // before reading the pixel at its centre. It reads the display, since ReadScreen leaves sheets
    // out.
    Color32 ShownColor(std::string_view target) {
        GameObject& object = player.Until(target);
        while (!object.GetComponentInChildren<host::Thumbnail>()->GetTexture()) RunFrames();
        const Vector2Int centre = object.GetTransform().WorldBounds().Center();
        return ReadDisplay().At(centre.x, centre.y);
    }

    drive::Driver player{phone, app};
    std::vector<std::string> answers;
    std::filesystem::file_time_type nextTime = std::filesystem::file_time_type::clock::now();
};

TEST_F(SheetsTest, ThePickerBrowsesFoldersAndShowsTheNewestFirst) {
    AddPhoto("Trip/new.png", {1, 0, 0, 1});
    const std::string older = AddPhoto("Trip/old.png");
    AddPhoto("top.png", {0, 0, 1, 1});
    OpenPicker();
    player.Tap("picker.folder");
    player.Tap("picker.back");
    // The blue picture is the oldest of the three, yet comes first here, because the two newer
    // ones belong to the folder below.
    EXPECT_EQ(ShownColor("picker.photo"), (Color32{0, 0, 255, 255}));
    player.Tap("picker.folder");
    EXPECT_EQ(ShownColor("picker.photo"), (Color32{255, 0, 0, 255}));
    // Places count from zero, so this is the second photo, the older one.
    player.Tap("picker.photo#1");
    RunFrames();
    EXPECT_THAT(answers, ElementsAre(older));
}

TEST_F(SheetsTest, AnEmptyPickerSaysWhereAndNoticesNewPictures) {
    OpenPicker();
    EXPECT_EQ(player.Until("picker.path").GetComponent<Text>()->GetText(), phone.options.pictures);
    const std::string photo = AddPhoto("a.png");
    // Dates the folder an hour back as well, so that its time surely differs from the one it had
    // when the picker opened, however coarse the file system's clock.
    std::filesystem::last_write_time(phone.options.pictures, nextTime);
    player.Tap("picker.photo");
    RunFrames();
    EXPECT_THAT(answers, ElementsAre(photo));
}

TEST_F(SheetsTest, ASheetHoldsFocusAndKeysAndStaysOutOfReadBacks) {
    const auto& game = Spawn<EscapeCounter>();
    RunFrames();
    const Bitmap bare = ReadScreen();
    OpenPicker();
    // Two requests are now open for one picker, and each must have its answer by the time a single
    // Back is done.
    OpenPicker();
    RunFrames();
    EXPECT_FALSE(Application::IsFocused());
    EXPECT_TRUE(ReadScreen() == bare);
    EXPECT_FALSE(ReadDisplay() == bare);

    player.Back();
    EXPECT_THAT(answers, ElementsAre("cancelled", "cancelled"));
    EXPECT_TRUE(Application::IsFocused());
    // The press that closed the sheet must not reach the game as well.
    EXPECT_EQ(game.count, 0);
}

TEST_F(SheetsTest, TheShareSheetPassesThePictureAndTheTextOn) {
    const std::string file = AddPhoto("my picture.png", {1, 0, 0, 1});
    Share(file);
    EXPECT_EQ(ShownColor("share.preview"), (Color32{255, 0, 0, 255}));
    // Opening the picture and showing its folder each leave a link, in this order. The answer
    // comes from the copy, and is given once for the whole sheet.
    for (const char* control : {"share.open", "share.show_folder", "share.copy", "share.close"}) player.Tap(control);
    EXPECT_THAT(phone.intents->links, ElementsAre(host::FileUrl(file), host::FileUrl(phone.options.pictures)));
    EXPECT_EQ(phone.sharing->copiedText, "#one #둘");

    Share(folder / "missing.png");
    player.Tap(Vector2(10, 10));
    RunFrames();
    EXPECT_THAT(answers, ElementsAre("Shared copy", "NotShared "));
}

TEST_F(SheetsTest, TheWordsFitInEveryLanguage) {
    ForEachEnumerator<SystemLanguage>([this](std::string_view name, SystemLanguage language) {
        // The language has to be set before the restart, so that the game starts up in it.
        phone.device->language = language;
        Restart();
        OpenPicker();
        Share(folder / "missing.png");
        RunFrames();
        std::vector<float> captionSizes;
        for (Text* text : FindObjectsOfType<Text>()) {
            EXPECT_FALSE(text->GetText().empty() || text->Overflows() || text->HasMissingGlyph())
                << name << ": " << text->Object().Name() << " " << text->GetText();
            // Captions are collected to be compared below: if one has to shrink to fit, the others
            // must shrink with it.
            if (text->Object().Name() == "caption") captionSizes.push_back(text->RenderedFontSize());
            if (text->Object().Name().ends_with(".title")) {
                // The letters as drawn, against the close button beside them.
                const Rect room = text->GetTransform().WorldBounds();
                // Screen pixels for one unit of layout. A title 600 units wide that covers 300
                // pixels has a scale of 0.5, and the gap of 40 units asked for below is then 20
                // pixels.
                const float scale = room.width / text->GetTransform().Size().x;
                const float lettersRight = room.Center().x + text->RenderedSize().x * scale / 2;
                // The part before the dot names the sheet, so "share.title" leads to
                // "share.close".
                const std::string close = text->Object().Name().substr(0, text->Object().Name().find('.')) + ".close";
                EXPECT_GE(GameObject::Find(close)->GetTransform().WorldBounds().x - lettersRight, 40 * scale)
                    << name << ": " << text->GetText();
            }
        }
        // A failure here leaves only this language's round, and the others are still checked. It
        // also keeps front() from being called on an empty list.
        ASSERT_EQ(captionSizes.size(), 3U) << name;
        EXPECT_THAT(captionSizes, testing::Each(captionSizes.front())) << name;
    });
}

}  // namespace
