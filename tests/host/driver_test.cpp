/*
 * Plays short text scripts through the driver against a small canvas and checks what they did to
 * the controls, the phone and the output. Each test builds its objects, then calls Play, which
 * runs one script to its end and tells whether all of it succeeded. Clicks are noted by tag in
 * `clicks`, replies gather in `answers` and faults in `complaints`; all three keep growing over
 * the Play calls of one test.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "drive/script.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/render/bitmap.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/recyclable_list.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace {
using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class Numbers : public Component, public IListDataSource {
public:
    int GetItemCount() override { return 100; }
    // The tag is the item's index, so a noted click tells which item the cell was showing.
    void SetCell(GameObject& cell, int index) override { cell.SetTag(std::to_string(index)); }
};

class LifeWatcher : public Component {
public:
    std::vector<std::string> seen;

protected:
    void Update() override {
        if (Input::KeyDown(Key::Escape)) seen.emplace_back("back");
    }
    void OnApplicationPause(bool paused) override {
        seen.push_back(Format("{} at {:.0f}", paused ? "paused" : "resumed", Time::RealtimeSinceStartup()));
    }
};

class DriverTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = Canvas::Create("canvas").Object();
    }

    GameObject& Box(std::string name, Vector2 corner, Vector2 size = {200, 200}, Color color = Color::White()) {
        GameObject& box = canvas->AddChild(std::move(name));
        box.GetTransform().Place(anchor::kBottomLeft, corner, size);
        box.AddComponent<Image>(color);
        return box;
    }

    void NoteClicks(GameObject& object) {
        // The tag is read at the click, not here: a list cell gets this handler when it is built
        // and its tag only when an item is put into it.
        object.AddComponent<Button>().onClick.Add(object, [this, &object] { clicks.push_back(object.Tag()); });
    }

    GameObject& TaggedButton(std::string tag, Vector2 corner) {
        GameObject& button = Box("button", corner);
        button.SetTag(std::move(tag));
        NoteClicks(button);
        return button;
    }

    bool Play(const std::string& text) {
        // Each call reads a stream of its own, so the line numbers in complaints start again at 1.
        std::istringstream script(text);
        return drive::RunScript(player, script, answers, complaints);
    }

    Ref<GameObject> canvas;
    std::vector<std::string> clicks;
    drive::Driver player{phone, app};
    std::ostringstream answers, complaints;
};

TEST_F(DriverTest, MatchesAreCountedByRowsFromTheTopLeft) {
    TaggedButton("low", {0, 100});
    // Its top is at 1110 and that of "left" at 1100, yet "left" is expected first: boxes so nearly
    // level count as one row, read from the left. The creation order differs from the expected one
    // on purpose, and the inactive button takes no number.
    TaggedButton("right", {600, 910});
    TaggedButton("hidden", {0, 1500}).SetActive(false);
    TaggedButton("left", {300, 900});
    // The script also holds an empty line, a remark, outer spaces and a carriage return, none of
    // which may matter. The point 700 1000 lies in "right", which spans 600 to 800 and 910 to
    // 1110.
    EXPECT_TRUE(Play("tap button\n\n# a remark\n  tap Button#1 \r\ntap button#2\ntap 700 1000")) << complaints.str();
    EXPECT_THAT(clicks, ElementsAre("left", "right", "low", "right"));
    EXPECT_EQ(answers.str(), "");
}

TEST_F(DriverTest, ACoveredControlIsWaitedForThirtySeconds) {
    TaggedButton("a", {0, 0});
    GameObject& cover = Box("cover", {0, 0});
    // The cover outlasts the first tap, which gives up at 30 seconds, but not the second, which
    // starts at 30 and needs only 15 more.
    cover.GetComponent<Image>()->Invoke([&cover] { Destroy(cover); }, 45);

    EXPECT_FALSE(Play("tap button"));
    EXPECT_THAT(complaints.str(), HasSubstr("covered by canvas/cover"));
    EXPECT_NEAR(Time::GameTime(), 30, 0.1);
    EXPECT_TRUE(clicks.empty());

    EXPECT_TRUE(Play("tap button"));
    EXPECT_NEAR(Time::GameTime(), 45, 0.2);
    EXPECT_THAT(clicks, ElementsAre("a"));
}

TEST_F(DriverTest, ACellOutOfViewIsScrolledToAndStaysTheTarget) {
    GameObject& view = Box("list", {0, 0}, {200, 450});
    auto& list = view.AddComponent<RecyclableList>();
    list.CreateContent();
    // The template and the content are set up before the data source is handed over.
    list.cellTemplate = {"cell", [this](GameObject& cell) {
                             cell.AddComponent<Image>();
                             NoteClicks(cell);
                         }};
    list.SetDataSource(&view.AddComponent<Numbers>());
    EXPECT_TRUE(Play("tap Button#2")) << complaints.str();
    // Cells are tagged with their item's index, so "2" shows that the tap reached that very item
    // after the scrolling.
    EXPECT_THAT(clicks, ElementsAre("2"));
}

TEST_F(DriverTest, DragsAndTypes) {
    auto& slider = Box("slider", {0, 0}, {1000, 100}).AddComponent<Slider>();
    slider.handleRect = slider.Object().AddChild("handle").GetTransform();
    auto& field = Box("field", {0, 500}).AddComponent<InputField>();
    field.textComponent = field.Object().AddChild("text").AddComponent<Text>();

    // The slider is 1000 wide from x = 0, so a release at 750 means 0.75. Text after `type` is
    // kept as it stands: the double space, the # and the last space all reach the field.
    EXPECT_TRUE(Play("press slider\nmove 750 50\nrelease\ntap InputField\ntype 안녕  #1 ")) << complaints.str();
    EXPECT_NEAR(slider.Value(), 0.75, 0.01);
    EXPECT_EQ(field.GetText(), "안녕  #1 ");
}

TEST_F(DriverTest, PlaysThePhonesPart) {
    const auto& watcher = Spawn<LifeWatcher>();
    EXPECT_TRUE(Play("wait 2\nback\naway 100\npermission refuse\nads empty"));
    // The clock runs on while the game is away: paused at 2, plus 100, gives 102.
    EXPECT_THAT(watcher.seen, ElementsAre("back", "paused at 2", "resumed at 102"));
    EXPECT_FALSE(Service<Permissions>().IsGranted(Permissions::kReadStorage));
    EXPECT_FALSE(phone.switches->adsFill);

    std::vector<std::string> picked;
    for (const char* command : {"pick /some where/a.png", "pick cancel"}) {
        // The request is made first and stays open until the script answers it. A path may hold
        // spaces, and a cancelled pick comes back without a value.
        Service<Gallery>().PickImage([&](const auto& path) { picked.push_back(path.value_or("none")); });
        EXPECT_TRUE(Play(command));
    }
    EXPECT_THAT(picked, ElementsAre("/some where/a.png", "none"));
}

TEST_F(DriverTest, ListAndStoreAnswerALineEach) {
    Box("label", {10, 20}, {30, 40}).AddComponent<Text>("two\nlines");
    Box("hidden", {0, 0}).SetActive(false);
    // Neither this object, which is outside the canvas, nor the inactive box may show up in the
    // list.
    GameObject::Create("no interface");
    ProgressStore().SetString("text", R"({"a":1})");
    ProgressStore().SetInt("number", 7);

    EXPECT_TRUE(Play("list\nstore text\nstore number\nstore absent"));
    // Line breaks inside a text are escaped, which keeps each answer on one line. Stored values
    // come back as JSON strings, even the integer 7, and an absent key as null.
    EXPECT_EQ(answers.str(),
              R"([{"name":"canvas","components":["Canvas"],"rect":[0,0,1242,2208]},)"
              R"({"name":"label","components":["Image","Text"],"rect":[10,20,30,40],"text":"two\nlines"}])"
              "\n"
              R"("{\"a\":1}")"
              "\n\"7\"\nnull\n");
}

TEST_F(DriverTest, AShotIsTheWholeScreen) {
    Box("red", {0, 0}, {100, 100}, {1, 0, 0, 1});
    ASSERT_TRUE(Play("wait 0.1\nshot " + folder / "a shot.png"));
    const auto shot = DecodePicture(files::Read(folder / "a shot.png").value());
    ASSERT_TRUE(shot);
    EXPECT_EQ(Vector2Int(shot->width, shot->height), Screen::Resolution());
    // The box fills the bottom-left corner of the screen, so the picture's rows are counted from
    // the bottom.
    EXPECT_EQ(shot->At(50, 50), (Color32{255, 0, 0, 255}));
}

TEST_F(DriverTest, ABadCommandFailsAndTheScriptGoesOn) {
    for (const std::string bad : {"dance", "tap", "tap absent", "until canvas#x", "wait -1", "wait nan", "back twice",
                                  "ads maybe", "type unheard", "pick cancel", "shot /proc/a.png"}) {
        // Answers pile up over the rounds, so they are emptied to show that the `store` after this
        // round's bad command was still run.
        answers.str("");
        EXPECT_FALSE(Play(bad + "\nstore a")) << bad;
        EXPECT_THAT(complaints.str(), HasSubstr("line 1: " + bad + ": "));
        EXPECT_EQ(answers.str(), "null\n");
    }
}

}  // namespace
