/*
 * Checks the phone's gallery on real files in a temporary pictures folder, then how the phone
 * opens addresses and reads language codes. Save turns the gallery's callback into a returned
 * string, so the tests can compare a stored path or "failed" directly. Several tests write files
 * straight into the folder, past the gallery, to set up what it must list, load or refuse.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "host/phone/desktop_device.h"
#include "support/engine_test.h"

namespace {
using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class GalleryTest : public EngineTest {
protected:
    // The stored path, or "failed".
    std::string Save(std::string_view bytes, std::string_view album = "Album", std::string_view name = "a.png") {
        // The callback writes to this local variable, so it has to be called before SaveImage
        // returns; otherwise "no answer" comes back and fails the comparison.
        std::string outcome = "no answer";
        Service<Gallery>().SaveImage(
            bytes, album, name, [&](bool success, const std::string& path) { outcome = success ? path : "failed"; });
        return outcome;
    }

    const std::string pictures = phone.options.pictures;
};

TEST_F(GalleryTest, ASaveNeverReplacesAnEarlierPicture) {
    // A taken name gets a number before its extension, starting at 2, and the earlier files keep
    // their bytes.
    EXPECT_EQ(Save("first"), pictures + "/Album/a.png");
    EXPECT_EQ(Save("second"), pictures + "/Album/a_2.png");
    EXPECT_EQ(Save("third"), pictures + "/Album/a_3.png");
    EXPECT_EQ(files::Read(pictures + "/Album/a.png"), "first");
    EXPECT_EQ(files::Read(pictures + "/Album/a_2.png"), "second");
}

TEST_F(GalleryTest, NamesCannotLeadOutOfThePicturesFolder) {
    // The names try parent folders, absolute paths and an empty name. The last album is given its
    // length, 4, because its zero byte would otherwise end it at "..".
    const std::pair<std::string, std::string> names[] = {
        {"..", "a.png"}, {"Album", "../../a.png"},    {folder.Path(), "a.png"},
        {"Album", ""},   {"Album", folder / "a.png"}, {std::string("..\0x", 4), "a.png"}};
    for (const auto& [album, name] : names) EXPECT_EQ(Save("x", album, name), "failed") << album << " " << name;
    EXPECT_FALSE(files::Exists(folder / "a.png"));
}

TEST_F(GalleryTest, ASaveThatStoredNothingSaysSo) {
    // A plain file holds the album's name, so no folder can be made there.
    ASSERT_TRUE(files::Write(pictures + "/Blocked", "a file where the album should be"));
    EXPECT_EQ(Save("x", "Blocked"), "failed");

    phone.permissions->answer = host::SwitchedPermissions::Answer::Refused;
    EXPECT_EQ(Service<Gallery>().RequestPermission(Gallery::Access::Write), Gallery::Permission::Denied);
    EXPECT_EQ(Save("x"), "failed");
    EXPECT_THAT(Service<Gallery>().ImagePaths(Gallery::Volume::External), IsEmpty());
}

TEST_F(GalleryTest, ListsPicturesOnlyAndSurvivesALoopOfLinks) {
    // An upper-case extension still counts as a picture, while other files and hidden folders are
    // passed over.
    for (const char* name : {"/Album/b.JPG", "/notes.txt", "/.hidden/c.png"})
        ASSERT_TRUE(files::Write(pictures + name, "x"));
    // The link leads back to the pictures folder, so following it would list b.JPG again under
    // Album/loop, or never end.
    std::filesystem::create_directory_symlink(pictures, pictures + "/Album/loop");
    EXPECT_THAT(Service<Gallery>().ImagePaths(Gallery::Volume::External), ElementsAre(pictures + "/Album/b.JPG"));
}

TEST_F(GalleryTest, LoadingTellsAMissingFileFromABrokenOne) {
    EXPECT_THROW(Gallery::LoadImageAtPath(pictures + "/gone.png"), FileNotFoundError);
    // Save stores any bytes without checking that they are a picture, so the file exists and only
    // its decoding fails.
    EXPECT_EQ(Gallery::LoadImageAtPath(Save("not a picture")), nullptr);
}

// A file's name is bytes; a stored document holds text. What the gallery hands out must be both.
TEST_F(GalleryTest, EveryPathItHandsOutSurvivesAStoredDocumentAndLoads) {
    const std::string png = EncodePng(Bitmap(2, 2, {255, 0, 0, 255}));
    // The first name is not valid UTF-8. The third has percent signs of its own, which must not be
    // taken for escapes, and the last has quotes and a control character, which JSON has to
    // escape.
    for (const char* name : {"/caf\xe9.png", "/plain.png", "/%41 100%.png", "/\"\xea\xb0\x80\" \x01.png"})
        ASSERT_TRUE(files::Write(pictures + name, png)) << name;

    const auto paths = Service<Gallery>().ImagePaths(Gallery::Volume::External);
    ASSERT_EQ(paths.size(), 4U);
    // Only the plain name is expected letter for letter; the others need only survive the round
    // trip and load.
    EXPECT_THAT(paths, testing::Contains(pictures + "/plain.png"));
    for (const std::string& path : paths) {
        const auto stored = Json::Parse(Json(path).Dump());
        ASSERT_TRUE(stored) << path;
        EXPECT_EQ(stored->AsString(), path);
        const auto texture = Gallery::LoadImageAtPath(stored->AsString());
        ASSERT_NE(texture, nullptr) << path;
    }
}

using PhoneTest = EngineTest;

TEST_F(PhoneTest, OnlyAddressesReachTheSystem) {
    std::vector<std::string> opened;
    // Replaces the step that hands an address to the system, so nothing is really opened.
    phone.intents->openInSystem = [&](const std::string& url) { opened.push_back(url); };
    for (const std::string& url : {std::string("--help"), std::string("/bin/sh"), std::string("https://example.com/a"),
                                   host::FileUrl("/a b/$(c)#.png")})
        Service<Intents>().OpenUrl(url);
    // An option and a bare path are dropped. In a file's address the slashes stay, and the space,
    // $, brackets and # become percent codes.
    EXPECT_THAT(opened, ElementsAre("https://example.com/a", "file:///a%20b/%24%28c%29%23.png"));
}

TEST_F(PhoneTest, LanguageCodesMatchByWholeSubtags) {
    using enum SystemLanguage;
    // "kok" only begins like "ko", so it is unknown. Case and the underscore do not matter. Plain
    // "zh" means simplified, and in "zh-Hans-HK" the script decides, not the region.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"ko", Korean},  {"kok", Unknown},          {"pt-BR", Portuguese},         {"JA_jp", Japanese},
        {"nl", Unknown}, {"zh", ChineseSimplified}, {"zh-TW", ChineseTraditional}, {"zh-Hans-HK", ChineseSimplified}};
    for (const auto& [code, language] : cases) EXPECT_EQ(host::LanguageOfCode(code), language) << code;
}

}  // namespace
