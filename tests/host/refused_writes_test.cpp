#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <map>

#include "engine/base/files.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace {
using testing::HasSubstr;
using testing::Not;
using Words = std::vector<std::string>;

constexpr const char* kSaved = "Your picture is in the gallery!";
constexpr const char* kNotSaved = "Oops, the picture wasn't saved.";
// The documents that the play below changes, as the driver shows them.
constexpr const char* kShowDocuments = "store CharacterSlot\nstore StudioData\nstore AdsInventory\n";
constexpr int kDocumentLines = 3;

// Into the studio, a new background and a new doll, then a picture; with the first start's consent.
std::string Play(bool firstStart, int background, int part) {
    std::string script = "ads fill\n";
    if (firstStart) script += "tap consent.agree_all\n";
    script += "tap title.studio\nuntil studio.add_doll\ntap studio.tab.background\n";
    script += "tap studio.item#" + std::to_string(background) + "\n";
    script += "tap studio.tab.dolls\ntap studio.add_doll\ntap custom.category.face\n";
    script += "tap custom.part#" + std::to_string(part) + "\n";
    script += "tap custom.save\ntap popup.yes\nuntil studio.add_doll\n";
    script += "tap studio.camera\ntap capture.shutter\nuntil capture.notice\nlist\ntap capture.close\n";
    return script;
}

bool Shows(const std::string& output, const char* text) {
    return output.find(text) != std::string::npos;
}

// The files of a folder and below, with their bytes.
std::map<std::string, std::string> Contents(const std::string& folder) {
    std::map<std::string, std::string> contents;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored))
        if (entry.is_regular_file()) contents[entry.path().string()] = engine::files::Read(entry.path()).value_or("");
    return contents;
}

// Signals that a program started from here inherits as ignored: writing past the file size limit then fails with
// EFBIG instead of ending the program, as writing to a full disk fails.
class IgnoredSignal {
public:
    explicit IgnoredSignal(int signal) : signal(signal), before(std::signal(signal, SIG_IGN)) {}
    ~IgnoredSignal() { std::signal(signal, before); }

private:
    int signal;
    void (*before)(int);
};

// A played game, then a second start that fails to write to one of its folders, then a third that looks. The
// second may refuse to start, but it must not crash, must not say that a picture was saved when none was, and must
// leave what the first had stored whole.
class RefusedWrites : public testing::Test {
protected:
    enum class Fault { FullDiskAtStart, FullDisk, FullPictures, ReadOnlyData, ReadOnlyPictures };

    void SetUp() override {
        ChildProcess first = Start();
        first.Write(Play(true, 3, 1) + kShowDocuments);
        ASSERT_EQ(first.Finish(), 0) << first.errors;
        ASSERT_TRUE(Shows(first.output, kSaved));
        stored = Tail(first.output);
        earlierPictures = Contents(pictures);
        ASSERT_EQ(earlierPictures.size(), 1U);
        // The file size limit of the full pictures folder stops a picture but not the store.
        ASSERT_GT(earlierPictures.begin()->second.size(), kPicturesLimit);
    }

    ChildProcess Start(const Words& wrapper = {}) {
        Words command = wrapper;
        command.insert(command.end(), {"env", "-i", "HOME=" + home.Path(), "ALSOFT_DRIVERS=null"});
        for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
            if (const char* value = std::getenv(name)) command.push_back(name + std::string("=") + value);
        }
        command.insert(command.end(), {ProgramPath("mirabow-drive"), "--data", data, "--pictures", pictures});
        return ChildProcess(command);
    }

    // Runs the program below with that folder read-only for it, root or not: a mount of its own, in a namespace of
    // its own. Empty where this system allows no such namespace.
    static Words ReadOnly(const std::string& folder) {
        static const bool possible = ChildProcess({"unshare", "-rm", "true"}).Finish() == 0;
        if (!possible) return {};
        return {"unshare", "-rm", "sh", "-c", R"(mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && exec "$@")",
                folder};
    }

    // The lines of the documents that a script ends by showing.
    static std::vector<std::string> Tail(const std::string& output) {
        std::vector<std::string> lines;
        for (std::size_t start = 0, end; (end = output.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(output.substr(start, end - start));
        if (lines.size() < kDocumentLines) return lines;
        return {lines.end() - kDocumentLines, lines.end()};
    }

    static void ExpectDocuments(const std::vector<std::string>& found, const std::vector<std::string>& expected) {
        ASSERT_EQ(found.size(), expected.size());
        for (std::size_t line = 0; line < found.size(); ++line)
            EXPECT_TRUE(found[line] == expected[line]) << "document " << line << " is " << found[line];
    }

    // Plays the second start with that fault; what the third start finds is returned.
    std::vector<std::string> PlayWith(Fault fault) {
        const IgnoredSignal sizeLimit(SIGXFSZ);
        Words wrapper;
        if (fault == Fault::FullDiskAtStart) wrapper = {"prlimit", "--fsize=0"};
        if (fault == Fault::ReadOnlyData || fault == Fault::ReadOnlyPictures) {
            wrapper = ReadOnly(fault == Fault::ReadOnlyData ? data : pictures);
            if (wrapper.empty()) return {};
        }
        ChildProcess second = Start(wrapper);
        second.Write("store StudioData\n");
        if (fault == Fault::FullDisk || fault == Fault::FullPictures) {
            // The disk fills while the game runs: from now on no file can grow past the limit.
            EXPECT_TRUE(second.AwaitOutputLines(1)) << second.errors;
            const rlimit limit{fault == Fault::FullDisk ? 0 : kPicturesLimit,
                               fault == Fault::FullDisk ? 0 : kPicturesLimit};
            EXPECT_EQ(prlimit(second.Id(), RLIMIT_FSIZE, &limit, nullptr), 0);
        }
        second.Write(Play(false, 5, 2) + kShowDocuments);
        const int status = second.Finish();
        secondOutput = second.output;
        secondErrors = second.errors;
        // It ends by itself: well, with a logged error (2), or refusing to start (1), but never from a signal.
        EXPECT_TRUE(status >= 0 && status <= 2) << "status " << status << "\n" << second.errors;
        EXPECT_FALSE(Shows(second.output, kSaved));
        EXPECT_EQ(Contents(pictures), earlierPictures);

        ChildProcess third = Start();
        third.Write(kShowDocuments);
        EXPECT_EQ(third.Finish(), 0) << third.errors;
        for (const char* words : {"set aside", "cannot be read", "damaged"})
            EXPECT_THAT(third.errors, Not(HasSubstr(words)));
        return Tail(third.output);
    }

    static constexpr rlim_t kPicturesLimit = 64 * 1024;
    TempFolder home;
    const std::string data = home / "data", pictures = home / "pictures";
    std::vector<std::string> stored;
    std::map<std::string, std::string> earlierPictures;
    std::string secondOutput, secondErrors;
};

TEST_F(RefusedWrites, AFullDiskKeepsWhatWasStoredAndSavesNoPicture) {
    for (const Fault fault : {Fault::FullDiskAtStart, Fault::FullDisk}) {
        SCOPED_TRACE(fault == Fault::FullDisk ? "filled while playing" : "full at the start");
        ExpectDocuments(PlayWith(fault), stored);
        EXPECT_TRUE(Shows(secondOutput, kNotSaved)) << secondErrors;
        EXPECT_THAT(secondErrors, HasSubstr("Could not write"));
    }
}

TEST_F(RefusedWrites, AReadOnlyDataFolderIsRefusedInOneLineAndKeptAsItWas) {
    const auto before = Contents(data);
    const auto found = PlayWith(Fault::ReadOnlyData);
    if (ReadOnly(data).empty()) GTEST_SKIP() << "this system lets no program make a read-only mount of its own";
    ExpectDocuments(found, stored);
    EXPECT_THAT(secondErrors, HasSubstr("cannot write to the data folder"));
    EXPECT_EQ(secondOutput, "");
    EXPECT_EQ(Contents(data).size(), before.size());
}

// With only the pictures folder at fault, the game plays on and stores the rest as ever.
TEST_F(RefusedWrites, AFullOrReadOnlyPicturesFolderFailsThePictureOnly) {
    for (const Fault fault : {Fault::FullPictures, Fault::ReadOnlyPictures}) {
        SCOPED_TRACE(fault == Fault::FullPictures ? "full" : "read-only");
        if (fault == Fault::ReadOnlyPictures && ReadOnly(pictures).empty()) {
            GTEST_SKIP() << "this system lets no program make a read-only mount of its own";
        }
        const auto found = PlayWith(fault);
        EXPECT_TRUE(Shows(secondOutput, kNotSaved)) << secondErrors;
        ExpectDocuments(found, Tail(secondOutput));
        EXPECT_NE(found, stored);
    }
}

}  // namespace
