/*
 * Checks that the player's record survives restarts, damaged files, extreme values and failed
 * writes. User keeps the values in memory and Save puts them on disk, with the big coin in a file
 * of its own. The fixture reads and writes these files directly, so tests can plant any contents
 * before a start and compare the bytes afterwards. A value set after the last save is lost with a
 * restart.
 */
#include "app/user/user.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "app/user/file_save_util.h"
#include "app/user/user_data.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/serializer.h"
#include "support/cases.h"
#include "support/engine_test.h"

namespace {
using namespace engine;
using namespace Varnolt::Core;
using ExtensionMethod::EncodeToBase64;
using testing::ElementsAre;
using testing::HasSubstr;

class UserRecord : public EngineTest {
protected:
    // The name is spelled out, not computed, so a change in how file names are made shows up here
    // before players' records go unfound.
    static std::string RecordPath() { return Application::PersistentDataPath() + "/VQBzAGUAcgBEAGEAdABhAA=="; }
    static std::string StoredText() { return ExtensionMethod::DecodeFromBase64(files::Read(RecordPath()).value()); }

    // The order matters: the restart drops the record held in memory, and the file must be in
    // place before Init reads it.
    void StartWithFile(std::string_view bytes) {
        Restart();
        ASSERT_TRUE(files::Write(RecordPath(), bytes));
        User::Init();
    }
    // Moves the clock by leaving the app and coming back after that many seconds, without running
    // the frames between.
    void PassDays(int days) {
        app->Pause();
        app->Resume(days * 24.0 * 3600);
    }
};

TEST_F(UserRecord, TheFirstStartWritesANewRecordAndNothingElse) {
    User::Init();
    const std::string text = StoredText();
    // Pins down the order of the first fields, and the lines below the number of fields and the
    // length of skin_find, so an accidental change of the stored format is noticed.
    EXPECT_THAT(text, testing::StartsWith(R"({"score":0,"last_ranking":0,"fb_id":"","color":-1,"skin":-1,"item":-1,)"));
    const Json record = Json::Parse(text).value();
    EXPECT_EQ(record.Members().size(), 27);
    EXPECT_EQ(record["skin_find"].Items().size(), 101);
    // The hour has no leading zero and runs to 12. Three dates are allowed, because the local day
    // depends on the time zone.
    EXPECT_THAT(record["createTime"].AsString(), testing::MatchesRegex("3/1[345]/2025 [1-9][0-2]?:[0-9]{2}:00 [AP]M"));

    User::SetNoAds(false);
    User::SetLastLoseCoin(4);
    User::Save();
    // The big coin was never set, so saving the rest must not create its file.
    EXPECT_FALSE(FileSaveUtil::LoadBytes(User::FILENAME_BIGCOIN, true));
}

TEST_F(UserRecord, WhatIsSavedComesBack) {
    // Thirty digits, more than a 64-bit integer can hold.
    const BigInteger fortune = BigInteger::Parse("123456789012345678901234567890").value();
    User::SetNickName("미라 🎀");
    User::SetBigCoin(fortune);
    // The ids 150 and 120 lie beyond the 101 entries of skin_find, so they need storage that is
    // not bound to that length. The two increases of 2 and 3 add up to 5.
    User::SetSkinUnlocked(150);
    User::IncreaseSkinCnt(120, 2);
    User::IncreaseSkinCnt(120, 3);
    User::Save();
    // Set after the save, so the restart brings back stage 1.
    User::SetStage(9);
    Restart();
    EXPECT_EQ(User::Stage(), 1);
    EXPECT_EQ(User::NickName(), "미라 🎀");
    EXPECT_EQ(User::BigCoin(), fortune);
    EXPECT_EQ(User::GetSkinCnt(120), 5);
    EXPECT_TRUE(User::IsSkinUnlocked(150));
    EXPECT_FALSE(User::IsSkinUnlocked(149));
    EXPECT_FALSE(User::IsSkinUnlocked(200));
}

TEST_F(UserRecord, ListenersHearTheStoredValueAndOnlyRealChangesOfNoAds) {
    std::vector<std::string> heard;
    User::OnChangedCoinEvent()->Add(Owner::None(), [&](int coins) { heard.push_back(std::to_string(coins)); });
    User::OnChangeBigCoinEvent()->Add(Owner::None(),
                                      [&](const BigInteger& coins) { heard.push_back(coins.ToString()); });
    User::RefreshNoAds() = [&] { heard.emplace_back("no ads"); };
    // Negative amounts are raised to 0 before the listeners are called, so they hear "0" and not
    // "-5" or "-7".
    User::SetCoin(-5);
    User::SetBigCoin(-7);
    User::SetNoAds(true);
    // The value is already true, so this second call is not announced.
    User::SetNoAds(true);
    EXPECT_THAT(heard, ElementsAre("0", "0", "no ads"));
}

TEST_F(UserRecord, ADamagedFileIsSetAsideAndANewRecordMade) {
    // Three kinds of damage: text that is not Base64, JSON without its closing brace, and valid
    // JSON that is not an object. The coin of 5 in the second is not rescued.
    for (const std::string& damaged :
         {std::string("not Base64!"), EncodeToBase64(R"({"coin": 5)"), EncodeToBase64("[]")}) {
        StartWithFile(damaged);
        EXPECT_EQ(User::Coin(), 0);
        EXPECT_THAT(StoredText(), HasSubstr(R"("stage":1)"));
        EXPECT_EQ(files::Read(RecordPath() + ".damaged"), damaged);
        // Frees the name, so that the file of the next round is set aside under the same one.
        files::Remove(RecordPath() + ".damaged");
    }
}

TEST_F(UserRecord, ShortArraysAndNegativeIdsStayInRange) {
    StartWithFile(
        EncodeToBase64(R"({"banner_total_cnt":[1,2,3],"banner_daily_cnt":[],"banner_daily_time":[4],"skin_find":[]})"));
    // Only id 2 lies within the three totals, taking 3 to 4. The ids -1 and 3 change nothing, and
    // the empty daily array still gives id 2 its count of 1.
    for (const int id : {-1, 2, 3}) User::IncreaseBannerCount(id);
    User::SetSkinFound(-1);
    User::SetSkinUnlocked(-1);
    User::IncreaseSkinCnt(-1, 1);
    EXPECT_EQ(User::GetBannerCount(2), 4);
    EXPECT_EQ(User::GetDailyBannerCount(2), 1);
    EXPECT_EQ(User::GetBannerCount(3) + User::GetDailyBannerCount(-1) + User::GetSkinCnt(-1), 0);
    // The negative id must not end up in the first entry.
    EXPECT_FALSE(User::IsSkinFound(0));

    StartWithFile(EncodeToBase64(R"({"banner_total_cnt":[]})"));
    // An empty array is given room up to id 10 at least, unlike the array of three above, which
    // took no fourth id.
    User::IncreaseBannerCount(10);
    EXPECT_EQ(User::GetBannerCount(10), 1);
}

TEST_F(UserRecord, CountsStopAtTheTopOfTheirRange) {
    // 2147483647 is the largest 32-bit int. Adding 1 to it, or 5 to the number just below it, must
    // stop there and not turn negative.
    StartWithFile(EncodeToBase64(R"({"banner_total_cnt":[2147483647],"skin_piece_cnt":[2147483646]})"));
    User::IncreaseBannerCount(0);
    User::IncreaseSkinCnt(0, 5);
    EXPECT_EQ(User::GetBannerCount(0), 2147483647);
    EXPECT_EQ(User::GetSkinCnt(0), 2147483647);
}

TEST_F(UserRecord, ASaveReplacesBothFilesAndNeverWritesIntoThem) {
    User::SetBigCoin(1);
    User::Save();
    const std::string bigCoinPath = Application::PersistentDataPath() + "/" + EncodeToBase64(User::FILENAME_BIGCOIN);
    for (const std::string& path : {RecordPath(), bigCoinPath}) {
        const auto before = files::Read(path);
        // The link is a second name for the same file on disk. Writing into that file would change
        // what the link shows, while putting a new file in its place leaves the link with the old
        // contents.
        std::filesystem::create_hard_link(path, path + ".link");
        // Both values change in each round, so that both files are due for saving whichever path
        // is being checked.
        User::SetCoin(User::Coin() + 1);
        User::SetBigCoin(User::Coin() + 1);
        User::Save();
        EXPECT_NE(files::Read(path), before);
        EXPECT_EQ(files::Read(path + ".link"), before);
    }
}

TEST_F(UserRecord, TheDailyBannerCountGoesByTheDayOfTheMonth) {
    User::IncreaseBannerCount(0);
    // The clock starts in the middle of March, so 31 days later it is the same day of April and
    // the count still stands. One more day clears it, but not the total.
    PassDays(31);
    EXPECT_EQ(User::GetDailyBannerCount(0), 1);
    PassDays(1);
    EXPECT_EQ(User::GetDailyBannerCount(0), 0);
    EXPECT_EQ(User::GetBannerCount(0), 1);
}

TEST_F(UserRecord, AFailedSaveIsReportedAndTriedAgain) {
    User::SetCoin(8);
    files::Remove(RecordPath());
    // A directory that is not empty takes the record's name, so no file can be put there.
    std::filesystem::create_directories(RecordPath() + "/in the way");
    User::Save();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be written")));
    std::filesystem::remove_all(RecordPath());
    // Nothing was changed since the failure, so this writes only because the record still counts
    // as unsaved.
    User::Save();
    EXPECT_THAT(StoredText(), HasSubstr(R"("coin":8)"));
}

TEST_F(UserRecord, AFileNeedsANameButMayBeEmpty) {
    EXPECT_FALSE(FileSaveUtil::Save("", "text", false, false));
    EXPECT_EQ(FileSaveUtil::Load("", false, false), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("FileSaveUtil.Save]"), HasSubstr("FileSaveUtil.Load]")));
    EXPECT_FALSE(FileSaveUtil::SaveBytes("note", std::nullopt, false));
    EXPECT_EQ(FileSaveUtil::LoadBytes("note", false), std::nullopt);
    EXPECT_TRUE(FileSaveUtil::Save("note", "", false, true));
    // An empty file loads as empty text, while the missing one above gives no value at all.
    EXPECT_EQ(FileSaveUtil::LoadBytes("note", false), "");
}

// Inputs kept from fuzzing, each the record's file and, after a zero byte, the big-coin file. Whatever they hold, the
// game plays on with a record that it can read again, and keeps a record that it could not read.
TEST_F(UserRecord, KeptInputsLeaveARecordThatComesBack) {
    const auto cases = Cases("user-record");
    // Without this, a missing folder of inputs would let the loop pass by doing nothing.
    ASSERT_GE(cases.size(), 10U);
    const std::string bigCoinPath = Application::PersistentDataPath() + "/" + EncodeToBase64(User::FILENAME_BIGCOIN);
    int setAside = 0;
    for (const auto& [name, input] : cases) {
        SCOPED_TRACE(name);
        // Without a zero byte, find returns npos, which min turns into the input's length: the
        // whole input is then the record and no big-coin file is written.
        const std::size_t split = std::min(input.find('\0'), input.size());
        const std::string record = input.substr(0, split);
        Restart();
        // Clears what the round before left behind, including files set aside, which would
        // otherwise be taken for this round's.
        for (const std::string& path : {RecordPath(), RecordPath() + ".damaged", bigCoinPath, bigCoinPath + ".damaged"})
            files::Remove(path);
        ASSERT_TRUE(files::Write(RecordPath(), record));
        if (split < input.size()) {
            ASSERT_TRUE(files::Write(bigCoinPath, input.substr(split + 1)));
        }

        User::Init();
        // Chosen around the ends of the arrays: below the first entry, on both sides of 10 and of
        // 100, and far outside.
        for (const int id : {-1, 0, 5, 10, 11, 100, 101, 1000}) {
            EXPECT_GE(User::GetSkinCnt(id), 0);
            (void)User::IsSkinUnlocked(id);
            EXPECT_GE(User::GetDailyBannerCount(id), 0);
            User::IncreaseBannerCount(id);
            User::IncreaseSkinCnt(id, 1);
        }
        // Sends the loaded value through the setter, which raises a negative one to 0.
        User::SetBigCoin(User::BigCoin());
        EXPECT_GE(User::BigCoin(), BigInteger(0));
        User::Save();
        // Present only if the record could not be read, and then it must hold the planted bytes
        // unchanged.
        if (const auto kept = files::Read(RecordPath() + ".damaged")) {
            EXPECT_EQ(*kept, record);
            ++setAside;
        }

        const std::string saved = StoredText();
        EXPECT_TRUE(engine::Deserialize<UserData>(saved));
        const BigInteger bigCoin = User::BigCoin();
        Restart();
        User::Init();
        User::Save();
        // Loading and saving without a change must give the same text, or the record would shift a
        // little with every start.
        EXPECT_EQ(StoredText(), saved);
        EXPECT_EQ(User::BigCoin(), bigCoin);
        // A second file set aside would mean that the game could not read the record it had just
        // written.
        EXPECT_FALSE(files::Exists(RecordPath() + ".damaged-2"));
    }
    // The inputs must include both unreadable and readable records, or one half of the checks
    // above would never run.
    EXPECT_GT(setAside, 0);
    EXPECT_LT(setAside, std::ssize(cases));
}
}  // namespace
