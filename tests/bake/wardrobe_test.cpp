/*
 * Checks how item tables and layered drawings become doll parts, and how a doll or a lone shape is
 * drawn inside a plain sprite. The fixture copies the game's shared wardrobe data but empties the
 * item tables, so a test controls which items exist. Tests then fill a table, write the
 * silhouettes its rows name and bake. Results are read from the part atlas, from the data records
 * derived from the tables, or as single pixels.
 */
#include "bake_fixture.h"

namespace bake {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::HasSubstr;

// The game's own catalogue, body, kit and framing, with no items but those that the test lists.
class WardrobeTest : public BakeTest {
protected:
    WardrobeTest() {
        for (const char* path : {"wardrobe/body", "wardrobe/outlines", "wardrobe/palette", "wardrobe/prints",
                                 "wardrobe/trims", "records/Data", "records/Setting"}) {
            // The recursive copy creates only the last folder of its target, so the parents have
            // to exist beforehand.
            fs::create_directories(folders.source / path);
            fs::copy(fs::path(MIRABOW_ASSET_SOURCES) / path, folders.source / path, fs::copy_options::recursive);
        }
        // The loop edits the parsed catalogue in place, and only the edited copy is written to the
        // source folder.
        json catalogue = json::parse(ReadFile(MIRABOW_ASSET_SOURCES "/wardrobe/catalogue.json"));
        for (json& category : catalogue) {
            category["art"]["icon"] = json::array();
            Table(category["PartName"], "");
        }
        Source("wardrobe/catalogue.json", catalogue.dump());
        // This must come after the copy, which brings the game's own list along. The items granted
        // there are no longer in a table, and that would fail the bake.
        Source("records/Data/StartGrant.json", R"({"data": []})");
    }

    void Table(const std::string& key, std::string_view rows) const { Source("wardrobe/" + key + "/items.txt", rows); }

    void Silhouette(const std::string& path, const std::string& body) const {
        Source("wardrobe/" + path + ".svg", "<svg>" + body + "</svg>");
    }

    // The pixel at a point counted from the top-left corner of a plain sprite that is stored whole.
    std::uint32_t PixelOf(const std::string& name, int x, int y) const {
        const Picture picture = Picture::Load(Baked("A/" + name + ".0.png"));
        return picture.Pixels()[y * picture.Width() + x];
    }
};

TEST_F(WardrobeTest, TablesGiveSpritesLocksAndTheArmList) {
    Silhouette("top/long", R"(<shape d="@sleeve_long" pair="1"/>)");
    Silhouette("top/short", R"(<shape d="@sleeve_short" pair="1"/>)");
    Silhouette("top/elbow", R"(<shape d="@sleeve_long" above="610" pair="1"/>)");
    Table("top", "# comment\n210003 long sky - ad\n210001 short - dots free\n210002 elbow - - shop");
    Bake(folders);

    const json atlas = Record("Parts.atlas");
    std::vector<std::string> names;
    for (const auto& [name, sprite] : atlas["sprites"].items()) {
        if (name.starts_with("21")) names.push_back(name);
    }
    // JSON objects iterate in key order, so the names come sorted whatever the order of the rows.
    // Short sleeves need no layer of their own, the elbow cut gets a sleeve layer and long sleeves
    // get an arm layer.
    EXPECT_THAT(names, testing::ElementsAre("210001_top_base", "210002_top_base", "210002_top_sleeve", "210003_top_arm",
                                            "210003_top_base"));
    // Layers of one item share a pivot, so they line up when placed on the same point.
    EXPECT_EQ(SpriteOf("Parts", "210003_top_arm")["pivot"], SpriteOf("Parts", "210003_top_base")["pivot"]);
    // Only the item with an arm layer is listed.
    EXPECT_EQ(Record("Data/CharacterArmList")["data"], json({210003}));
    // This record follows the order of the rows, not of the codes. A free item has both flags
    // false.
    EXPECT_EQ(Record("Data/PartAdsData")["AdsItemData"], json::parse(R"([
        {"Index": 210003, "IsAds": true, "IsShop": false}, {"Index": 210001, "IsAds": false, "IsShop": false},
        {"Index": 210002, "IsAds": false, "IsShop": true}])"));
    EXPECT_EQ(Record("Setting/CharacterPartInfos")["characterPartInfos"][7]["CategoryIcon"], "Categories/top");
}

TEST_F(WardrobeTest, AnItemSitsOnTheDollAndFillsTheMiddleOfItsCell) {
    Silhouette("acc_head/block", R"(<rect x="402" y="102" width="196" height="96"/>)");
    Table("acc_head", "270001 block - - free\n270011 block - - free\n270056 block - - free");
    Bake(folders);

    struct Case {
        std::string name;
        double y, scaleX, scaleY;
    };
    // One drawing is used under three codes, which differ in the shift and scale that the cell
    // applies to them.
    for (const auto& [name, y, scaleX, scaleY] : std::vector<Case>{
             {"270001_acc_head", -20, 1, 1}, {"270011_acc_head", -150, 2, 2}, {"270056_acc_head", -20, 0.8, 1}}) {
        const json sprite = SpriteOf("Parts", name);
        const auto value = [&](const char* key, int i) { return sprite[key][i].get<double>(); };
        const Point centre{value("content", 0) + value("content", 2) / 2,
                           value("content", 1) + value("content", 3) / 2};
        // The block's centre is at 500,150 and the pivot stands for the middle of the 720 by 1024
        // canvas. Heights count upwards, hence 512 - 150.
        EXPECT_NEAR(centre.x - value("pivot", 0), 500 - 360, 0.01) << name;
        EXPECT_NEAR(centre.y - value("pivot", 1), 512 - 150, 0.01) << name;
        // The sprite is first scaled to a width of 180. With the shift and scale of its code
        // applied, the content must then be centred and 176 wide.
        const double fit = 180 / value("size", 0);
        EXPECT_NEAR((centre.x - value("size", 0) / 2) * fit * scaleX, 0, 0.01) << name;
        // A shift of -20 has to be cancelled by content whose centre lies 20 above the middle of
        // the sprite.
        EXPECT_NEAR((centre.y - value("size", 1) / 2) * fit * scaleY + y, 0, 0.01) << name;
        EXPECT_NEAR(value("content", 2) * fit * scaleX, 176, 0.01) << name;
    }
}

TEST_F(WardrobeTest, AnEmbeddedDollIsTintedAndItsHandsLieBetweenSkirtAndSleeve) {
    Silhouette("onepiece/gown", R"(<patch d="M360 560H150V800H360" half="1" fill="$main" layer="behind"/>
                                   <patch d="M200 590H300V660H200Z" pair="1"/>)");
    Table("onepiece", "240002 gown #f00,#00f - free");
    Source("sprites/A/doll.svg",
           R"(<svg viewBox="0 0 720 1024" data-border="0 0 0 0"><doll items="240002" skin="#0f0"/></svg>)");
    Bake(folders);
    // The skirt is drawn from 150 to 360 and mirrored at 360, so 540 is the twin of 180.
    EXPECT_EQ(PixelOf("doll", 540, 750), 0xffff0000);
    // This point is inside the skirt but below the sleeve, which ends at 660. Green skin here
    // means that the hand covers the skirt.
    EXPECT_EQ(PixelOf("doll", 232, 680), 0xff00ff00);
    // The mirrored twin of a point inside the sleeve. The patch names no fill and takes the second
    // colour of the row.
    EXPECT_EQ(PixelOf("doll", 720 - 260, 630), 0xff0000ff);
}

TEST_F(WardrobeTest, AShapeIsOutlinedAndShadedAndClipsItsChildren) {
    Source("sprites/A/tile.svg", R"(<svg viewBox="0 0 100 100" data-border="0 0 0 0">
        <half d="M50 10H10V90H50" fill="$white"><stripe d="M0 30H100" fill="#f00"/></half></svg>)");
    Bake(folders);
    EXPECT_EQ(PixelOf("tile", 50, 50), 0xffffffff);
    // The half is mirrored at 50, so its right edge, and with it the outline, lies at 90.
    EXPECT_EQ(PixelOf("tile", 90, 50), 0xff74546f);
    // Both pixels are opaque, so the comparison is decided by red first: the right side is shaded
    // darker.
    EXPECT_LT(PixelOf("tile", 85, 50), PixelOf("tile", 15, 50));
    EXPECT_EQ(PixelOf("tile", 50, 30), 0xffff0000);
    // The stripe starts at 0, but its parent starts at 10 and cuts it off.
    EXPECT_EQ(PixelOf("tile", 3, 30), 0U);
}

TEST_F(WardrobeTest, LocksOfHairTaperAndShareOneOutline) {
    Source("sprites/A/locks.svg", R"(<svg viewBox="0 0 100 200" data-border="0 0 0 0"><hair>
        <tress d="M40 30V190M60 30V190" w="40 40 0" strands="0"/></hair></svg>)");
    Bake(folders);
    const auto red = [&](int x, int y) { return PixelOf("locks", x, y) >> 16 & 255; };
    EXPECT_EQ(PixelOf("locks", 18, 32) >> 24, 255U);
    EXPECT_LT(red(18, 32), 130U) << "the rim";
    EXPECT_GT(red(40, 32), 200U) << "no line where one root lies over the other";
    EXPECT_LT(red(40, 110), 130U) << "a line further down";
    // Five units above the tips both locks are thin, and the gap between 40 and 60 is clear.
    EXPECT_EQ(PixelOf("locks", 50, 185), 0U) << "the tips part";
}

TEST_F(WardrobeTest, AFaultyItemIsNamed) {
    constexpr auto kRow = "230005 a - - free";
    constexpr auto kArt = R"(<oval at="360 700" r="50"/>)";
    for (const auto& [rows, art, message] :
         std::vector<std::array<std::string, 3>>{{"230005 a - -", kArt, "a row is"},
                                                 {"230005 a - - free\n230005 a - - ad", kArt, "used twice"},
                                                 {"240005 a - - free", kArt, "codes run from"},
                                                 {"230005 b - - free", kArt, "cannot read"},
                                                 {"230005 a mauvish - free", kArt, "no colour 'mauvish'"},
                                                 {"230005 a - spots free", kArt, "no print 'spots'"},
                                                 {"230005 a+hart - - free", "<motif/>", "<hart>"},
                                                 {kRow, "<motif/>", "first layer is blank"},
                                                 {kRow, "<oval>", "line 1"},
                                                 {kRow, "<bwo/>", "<bwo>"},
                                                 {kRow, R"(<shape d="M1 2C3"/>)", "malformed path"},
                                                 {kRow, R"(<oval r="5" layer="top"/>)", "no layer 'top'"},
                                                 {kRow, R"(<plait d="M9 9h0" w="20"/>)", "no length"},
                                                 {kRow, "", "first layer is blank"},
                                                 {kRow, R"(<oval at="700 700" r="20"/>)", "leaves the canvas"}}) {
        Table("skirt", rows);
        Silhouette("skirt/a", art);
        // The first six characters of the row are the item code, so the message must name the item
        // as well as the fault.
        EXPECT_THAT(Failure(), AllOf(HasSubstr(rows.substr(0, 6)), HasSubstr(message)));
    }
    // The last row, marked free, and its faulty drawing are still in place, so the grant has to be
    // reported ahead of the drawing.
    Source("records/Data/StartGrant.json", R"({"data": [230005]})");
    EXPECT_THAT(Failure(), AllOf(HasSubstr("230005"), HasSubstr("must be 'ad'")));
    Source("records/Data/StartGrant.json", R"({"data": [230006]})");
    EXPECT_THAT(Failure(), AllOf(HasSubstr("230006"), HasSubstr("no table lists it")));
}

}  // namespace
}  // namespace bake
