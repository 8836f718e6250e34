/*
 * Checks how SVG drawings become atlas records and picture files. Each test writes small sources,
 * bakes them and compares the records, whose coordinates count from the bottom-left corner
 * although SVG counts from the top-left. The cases go on to frames, borders, lettering per
 * language, repeated bakes over the same folders and the messages for faulty sources.
 */
#include "bake_fixture.h"

namespace bake {
namespace {

using nlohmann::json;
using testing::HasSubstr;

constexpr auto kSquare = R"(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="red"/></svg>)";

TEST_F(BakeTest, ASpriteIsTrimmedAndMeasuredFromItsBottomLeftCorner) {
    Source("sprites/UI/icons/bar.svg", R"(<svg viewBox="-100 0 200 160" data-density="4" data-pivot="0 150">
        <rect x="-80" y="10" width="96" height="46" fill="#f00" fill-opacity=".5"/></svg>)");
    Bake(folders);
    // The pivot is 0 - -100 = 100 across and 160 - 150 = 10 up. The rectangle begins 20 across and
    // 160 - 56 = 104 up; a rim of 2 makes that 18 and 102, and its 96 by 46 becomes 100 by 50.
    // Density 4 stores this as 400 by 200, and each further level halves it.
    EXPECT_EQ(SpriteOf("UI", "bar"), json::parse(R"({
        "size": [200, 160], "pivot": [100, 10], "border": [0, 0, 0, 0], "content": [18, 102, 100, 50], "opaque": false,
        "levels": [{"file": "UI/bar.0.png", "size": [400, 200]}, {"file": "UI/bar.1.png", "size": [200, 100]},
                   {"file": "UI/bar.2.png", "size": [100, 50]}]})"));
    // Loading premultiplies, so the file held full red.
    EXPECT_EQ(Picture::Load(Baked("UI/bar.2.png")).Pixels()[25 * 100 + 50], 0x80800000);
    EXPECT_TRUE(fs::exists(folders.build / "sheets/UI-icons.png"));
}

TEST_F(BakeTest, BordersKeepTheMarginAndFramesKeepTheirOwnElements) {
    Source("sprites/A/panel.svg",
           R"(<svg viewBox="0 0 40 40" data-border="1 2 3 4"><circle cx="9" cy="9" r="3"/></svg>)");
    Source("sprites/A/blink.svg",
           R"(<svg viewBox="0 0 9 9" data-frames="3"><g><rect data-frame="0 2" width="9" height="9"/></g></svg>)");
    Bake(folders);
    // Without a border the sprite would be trimmed to the circle. With one, the whole view box
    // stays, so the border still measures from the true edges.
    EXPECT_EQ(SpriteOf("A", "panel")["content"], json({0, 0, 40, 40}));
    EXPECT_EQ(SpriteOf("A", "panel")["border"], json({1, 2, 3, 4}));
    EXPECT_EQ(SpriteOf("A", "blink")["opaque"], true);
    // Frame 0 keeps the plain name and later frames add their number. No element belongs to frame
    // 1, so it keeps its record but has no picture.
    EXPECT_EQ(SpriteOf("A", "blink_1")["levels"], json::array());
    EXPECT_EQ(SpriteOf("A", "blink_2")["opaque"], true);
}

TEST_F(BakeTest, TranslatedLetteringIsBakedForEachLanguageThatHasNoDrawingOfItsOwnAndShrinksToFit) {
    Source("records/Data/TranslationTextData.json", R"({"data": [{"key": "other", "english": "No"},
        {"key": "name", "korean": "가나", "english": "Hi", "russian": "Очень длинное название"}]})");
    Source("sprites/A/title.svg", R"(<svg viewBox="0 0 800 100"><text data-text="name" data-fit="300"
        data-sizes="korean 90" x="400" y="75" text-anchor="middle" font-family="Noto Sans CJK KR" font-weight="bold"
        font-size="60" stroke="#000" stroke-width="4"/></svg>)");
    Source("sprites/A/title_english.svg", R"(<svg viewBox="0 0 800 100"><rect width="20" height="10"/></svg>)");
    Bake(folders);
    const json sprites = Record("A.atlas").at("sprites");
    EXPECT_FALSE(sprites.contains("title"));
    // The rectangle touches the top-left corner, so the rim of 2 is added only on the right and
    // below: 20 by 10 becomes 22 by 12, starting 100 - 12 = 88 up.
    EXPECT_EQ(SpriteOf("A", "title_english")["content"], json({0, 88, 22, 12}));
    // The content keeps a clear rim of 2 on each side, and the stroke adds 2 more.
    const double russian = SpriteOf("A", "title_russian")["content"][2];
    EXPECT_THAT(russian, testing::AllOf(testing::Gt(290), testing::Le(310)));
    // At 60, the two letters would be about 120 wide.
    const double korean = SpriteOf("A", "title_korean")["content"][2];
    EXPECT_THAT(korean, testing::AllOf(testing::Gt(160), testing::Lt(200)));
}

TEST_F(BakeTest, OnlyChangesAreWrittenAndStaleFilesGo) {
    Source("sprites/A/one.svg", kSquare);
    Source("sprites/B/two.svg", kSquare);
    Source("records/Data/Table.json", "[1]");
    EXPECT_EQ(Bake(folders), 5);
    EXPECT_EQ(Bake(folders), 0);

    Source("records/Data/Table.json", "[2]");
    fs::remove(folders.source / "sprites/B/two.svg");
    fs::remove(Baked("A/one.0.png"));
    // The two are the changed table and the deleted picture, which is written again though its
    // source is the same. Removing the files of the lost sprite does not count as writing.
    EXPECT_EQ(Bake(folders), 2);
    EXPECT_EQ(Record("Data/Table"), json({2}));
    EXPECT_FALSE(fs::exists(Baked("B/two.0.png")));
    EXPECT_FALSE(fs::exists(Baked("B.atlas.json")));
}

TEST_F(BakeTest, AFaultySourceIsNamed) {
    Source("sprites/A/one.svg", kSquare);
    // The last case has no text table either, yet it must complain of the second text, so that
    // check has to come before the lookup of the row.
    for (const auto& [path, text, message] : std::vector<std::array<std::string, 3>>{
             {"records/Data/Bad.json", "{", "Bad.json"},
             {"sprites/A/bad.svg", "<svg>\n<g></svg>", "bad.svg: line 2"},
             {"sprites/A/bad.svg", "<svg/>", "bad.svg: the root element has no viewBox"},
             {"sprites/A/more/one.svg", kSquare, "two sprites named one"},
             {"sprites/A/words.svg", R"(<svg viewBox="0 0 9 9"><text data-text="nothing"/></svg>)",
              "words.svg: the text table has no row 'nothing'"},
             {"sprites/A/words.svg",
              R"(<svg viewBox="0 0 9 9"><text data-text="name"/><g><text data-text="other"/></g></svg>)",
              "words.svg: a drawing letters one text, and this one has a second, 'other'"}}) {
        Source(path, text);
        EXPECT_THAT(Failure(), HasSubstr(message));
        // A fault left in place could be reported in place of the next one.
        fs::remove(folders.source / path);
    }
}

}  // namespace
}  // namespace bake
