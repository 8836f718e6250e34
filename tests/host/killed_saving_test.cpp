#include <gmock/gmock.h>

#include <csignal>
#include <random>
#include <thread>

#include "engine/base/format.h"
#include "engine/base/json.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace {
using engine::Format;
using engine::Json;

// The documents that the game flushes as it is played, by their keys in the progress store.
enum Document { kDolls, kUnlocks, kCanvas, kDocuments };
constexpr const char* kKeys[kDocuments] = {"CharacterSlot", "AdsInventory", "StudioData"};
// Their arrays, which only grow in this play: an array flushed once is the start of every later one.
constexpr const char* kGrowing[] = {"SlotArray", "Array"};
// The categories that show parts to unlock without scrolling.
constexpr const char* kLockedCategories[] = {"face", "eyebrow", "acc_body", "acc_back", "acc_mouth"};

constexpr int kLivesPerInstallation = 8;  // two dolls a life stay below the twenty allowed

// One start of the game: its script, and which document each line of its output shows.
struct Life {
    std::string script;
    struct Line {
        Document document;
        // What the first edit of the canvas after this line changes.
        std::string nextCanvasField;
    };
    std::vector<Line> lines;
};

class LifeWriter {
public:
    explicit LifeWriter(std::mt19937& dice) : dice(dice) {}

    // Only shows what the game found.
    Life Look() {
        for (int document = 0; document < kDocuments; ++document) Store(static_cast<Document>(document));
        return std::move(life);
    }

    Life Write(bool agree) {
        for (int document = 0; document < kDocuments; ++document) Store(static_cast<Document>(document));
        Say("ads fill");
        if (agree) Say("tap consent.agree_all");
        Say("tap title.studio");
        Say("until studio.add_doll");
        for (int round = 0; round < 2; ++round) {
            EditCanvas();
            AddDoll();
        }
        EditCanvas();
        for (auto it = life.lines.rbegin(); it != life.lines.rend(); ++it) {
            if (!it->nextCanvasField.empty()) canvasField = it->nextCanvasField;
            it->nextCanvasField = canvasField;
        }
        return std::move(life);
    }

private:
    int Below(int count) { return std::uniform_int_distribution(0, count - 1)(dice); }
    void Say(const std::string& command) { life.script += command + "\n"; }

    void Store(Document document, std::string canvasEdit = "") {
        // The edit comes before its line, so it is noted on the one before.
        if (!canvasEdit.empty() && !life.lines.empty()) life.lines.back().nextCanvasField = canvasEdit;
        Say(Format("store {}", kKeys[document]));
        life.lines.push_back({document, ""});
    }

    // Both layers save at once: backgrounds 1 to 8 and patterns 1 to 5 are free.
    void EditCanvas() {
        const bool background = Below(2) == 0;
        Say(background ? "tap studio.tab.background" : "tap studio.tab.pattern");
        Say(Format("tap studio.item#{}", 1 + Below(background ? 8 : 5)));
        Store(kCanvas, background ? "backgroundImageData" : "patternImageData");
    }

    void AddDoll() {
        Say("tap studio.tab.dolls");
        Say("tap studio.add_doll");
        Say(Format("tap custom.category.{}", kLockedCategories[Below(std::size(kLockedCategories))]));
        if (Below(2) == 0) {
            for (const char* step : {"tap item.lock", "tap popup.yes", "tap ad.close", "wait 1"}) Say(step);
            Store(kUnlocks);
        }
        Say(Format("tap custom.part#{}", Below(5)));
        for (const char* step : {"tap custom.save", "tap popup.yes", "until studio.add_doll"}) Say(step);
        Store(kDolls);
    }

    std::mt19937& dice;
    Life life;
    std::string canvasField;
};

// What was last seen flushed, by document; null before the first flush.
struct Flushed {
    Json documents[kDocuments];
    // What the canvas edit after the last seen canvas may have changed.
    std::string canvasField;
};

// The whole lines: a killed program may have left half of one.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

Json Parsed(const std::string& line) {
    const Json answer = Json::Parse(line).value_or(Json());
    return answer.IsString() ? Json::Parse(answer.AsString()).value_or(Json("unreadable")) : answer;
}

// Whether a started game's document holds everything that the killed one had flushed.
testing::AssertionResult HoldsAllFlushed(Document document, const Json& flushed, const Json& found,
                                         const std::string& canvasField) {
    if (flushed.IsNull()) return testing::AssertionSuccess();
    if (!found.IsObject()) return testing::AssertionFailure() << "it is not a document: " << found.Dump();
    if (document == kCanvas) {
        for (const auto& [field, value] : flushed.Members()) {
            // An edit lands on the layer whose tab is open, which a failed tap of a tab leaves as it was.
            const bool edited = !canvasField.empty() && (field == "backgroundImageData" || field == "patternImageData");
            if (!edited && found[field] != value) {
                return testing::AssertionFailure()
                       << field << " was " << value.Dump() << ", is " << found[field].Dump();
            }
        }
        return testing::AssertionSuccess();
    }
    const Json::Array &before = flushed[kGrowing[document]].Items(), &after = found[kGrowing[document]].Items();
    if (after.size() < before.size() || !std::equal(before.begin(), before.end(), after.begin())) {
        return testing::AssertionFailure()
               << "had " << before.size() << " entries, has " << after.size() << " that do not start with them";
    }
    return testing::AssertionSuccess();
}

// Starts the game again and again on one data folder and kills it while it saves: each start must find every doll,
// unlock and canvas edit that the game had flushed before it was killed, and no damaged store.
class KilledWhileSaving : public testing::TestWithParam<int> {
protected:
    static constexpr int kLives = 50;  // each of four seeds, so two hundred kills

    ChildProcess Start() {
        Words command = {"env", "-i", "HOME=" + home.Path(), "ALSOFT_DRIVERS=null"};
        for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
            if (const char* value = std::getenv(name)) command.push_back(name + std::string("=") + value);
        }
        command.push_back(ProgramPath("mirabow-drive"));
        command.insert(command.end(), {"--data", Data(), "--pictures", home / "pictures"});
        return ChildProcess(command);
    }

    std::string Data() const { return home / Format("data-{}", installation); }

    // Compares the first lines of a life, which show the documents as the game found them, to what was flushed.
    void Check(const Life& life, const std::vector<std::string>& output) {
        for (std::size_t line = 0; line < std::min<std::size_t>(kDocuments, output.size()); ++line) {
            const Document document = life.lines[line].document;
            EXPECT_TRUE(
                HoldsAllFlushed(document, flushed.documents[document], Parsed(output[line]), flushed.canvasField))
                << kKeys[document] << " after kill " << kills << " of seed " << GetParam();
        }
        for (std::size_t line = 0; line < output.size(); ++line) {
            const Document document = life.lines[line].document;
            flushed.documents[document] = Parsed(output[line]);
            if (document == kCanvas) flushed.canvasField = life.lines[line].nextCanvasField;
        }
    }

    static void ExpectNothingSetAside(const std::string& errors) {
        for (const char* words : {"set aside", "cannot be read", "Could not write", "damaged"})
            EXPECT_THAT(errors, testing::Not(testing::HasSubstr(words)));
    }

    using Words = std::vector<std::string>;
    TempFolder home;
    int installation = 0, kills = 0;
    Flushed flushed;
};

TEST_P(KilledWhileSaving, LosesNothingFlushed) {
    std::mt19937 dice(GetParam());
    bool agreed = false;
    for (int life = 0; life < kLives; ++life) {
        if (life % kLivesPerInstallation == 0) {
            ++installation;
            flushed = {};
            agreed = false;
        }
        const Life plan = LifeWriter(dice).Write(!agreed);
        ChildProcess game = Start();
        game.Write(plan.script);
        // Some moment while the script runs: after a number of its lines, then a little more.
        game.AwaitOutputLines(std::uniform_int_distribution<std::size_t>(0, plan.lines.size() - 1)(dice));
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 30'000)(dice)));
        kill(game.Id(), SIGKILL);
        kills += game.Finish() == 128 + SIGKILL;

        const std::vector<std::string> output = Lines(game.output);
        ASSERT_LE(output.size(), plan.lines.size()) << game.output;
        Check(plan, output);
        ExpectNothingSetAside(game.errors);
        // Once it has reached the studio, the consent has been given.
        agreed |= output.size() > kDocuments;

        if ((life + 1) % kLivesPerInstallation == 0 || life + 1 == kLives) {
            // A last start, which must end well and find everything.
            const Life look = LifeWriter(dice).Look();
            ChildProcess last = Start();
            last.Write(look.script);
            EXPECT_EQ(last.Finish(), 0) << last.errors;
            ExpectNothingSetAside(last.errors);
            Check(look, Lines(last.output));
        }
    }
    // The moments are random, but nearly all of them fall before the script has run out.
    EXPECT_GE(kills, kLives * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(Seeds, KilledWhileSaving, testing::Values(1, 2, 3, 4));

}  // namespace
