/*
 * Fills the static tables from JSON and checks how rows are indexed, how files are chosen and
 * ordered, and how texts are looked up by language. Tables can swap the real parser for one that
 * only records what it is given, so that loading is tested apart from parsing. ServerTables adds a
 * local web server and lets the loading routine choose between downloaded and shipped tables. The
 * listener's result stays empty until loading has finished.
 */
#include <gmock/gmock.h>

#include <future>

#include "app/framework/app.h"
#include "app/framework/build_setting.h"
#include "app/statics/data_base.h"
#include "app/statics/helper.h"
#include "app/statics/locale_lookup.h"
#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace {
using namespace engine;
using namespace Varnolt::Statics;
using testing::ElementsAre;
using testing::IsEmpty;
using Varnolt::Core::App;

// The "(none)" tells a missing row from one with an empty value. It also makes std::stoi throw in
// the tests that expect a number, so a missing setting cannot pass unnoticed.
std::string Config(std::string_view key) {
    const auto row = DataBase::Get<RemoteConfig>(key);
    return row ? row->value : "(none)";
}

class Tables : public EngineTest {
protected:
    // Writes into the fixture's vector through a reference, because the parser itself is handed
    // over to Helper and is out of the test's reach afterwards.
    struct RecordingParser : IParser {
        explicit RecordingParser(std::vector<std::string>& parsed) : parsed(parsed) {}
        void ParseStatic(std::string_view key, std::string_view text) override {
            parsed.push_back(Format("{}={}", key, text));
        }
        std::vector<std::string>& parsed;
    };

    void RecordParsing() { Helper::Init(std::make_unique<RecordingParser>(parsed)); }
    // Sets an optional, so a test can tell "not called yet" from a reported failure.
    Helper::LoadingListener Listener() {
        return [this](bool isSuccess) { result = isSuccess; };
    }

    std::vector<std::string> parsed;
    std::optional<bool> result;
};

TEST_F(Tables, TheShippedConfigurationIsGentle) {
    Helper::Init(std::make_unique<Parser>());
    Helper::Load(Listener());
    EXPECT_EQ(result, true);
    EXPECT_GE(std::stoi(Config(RemoteConfig::IS_INTERVAL)), 180);
    EXPECT_EQ(Config(RemoteConfig::IS_N_LIM_C), "3");
    for (const char* chance : {RemoteConfig::IS_P_NOSV, RemoteConfig::IS_P_EXIT_S, RemoteConfig::IS_P_CCC,
                               RemoteConfig::IS_P_LCC, RemoteConfig::IS_P_ITEMSL, RemoteConfig::IS_P_DEL}) {
        EXPECT_LE(std::stoi(Config(chance)), 20) << chance;
    }
}

TEST_F(Tables, EachIndexKeepsItsOwnLatestRowInTheFirstPlace) {
    // Key "a" comes twice: its first place in the order stays, but it now leads to row 3, while id
    // 5 still finds the older row with value 1. Id 0 and empty keys are not indexed, the id "3" is
    // read as a number, and the entries 7 and null are skipped.
    DataBase::Parse<RemoteConfig>(R"([{"id":"", "key":""}, {"id":5, "key":"a", "value":1}, 7, null,
        {"id":0, "key":"b", "value":"2"}, {"id":"3", "key":"a", "value":"3"}, {"id":4}])");
    // The first row here names only a key, and the id 9 of the second row does not enter the id
    // index, though its key "c" is indexed.
    DataBase::Parse<RemoteConfig>(R"([{"key":""}, {"id":9, "key":"c"}])");
    EXPECT_THAT(DataBase::GetIds<RemoteConfig>(), ElementsAre(5, 3, 4));
    EXPECT_THAT(DataBase::GetKeys<RemoteConfig>(), ElementsAre("a", "b", "c"));
    EXPECT_EQ(Config("a"), "3");
    EXPECT_EQ(DataBase::Get<RemoteConfig>(5)->value, "1");
    EXPECT_EQ(DataBase::GetValues<RemoteConfig>(DataBase::TYPE_BY::KEY).front(), DataBase::Get<RemoteConfig>(3));
    EXPECT_THAT(DataBase::GetValues<RemoteConfig>(static_cast<DataBase::TYPE_BY>(2)), IsEmpty());
    EXPECT_EQ(DataBase::GetCount<Locale>(), 0);
}

TEST_F(Tables, ATableWithoutRowsIsAnError) {
    DataBase::Parse<RemoteConfig>(std::nullopt);
    for (const char* text : {"", "{}", R"([{"id":0}])"}) DataBase::Parse<RemoteConfig>(text);
    // Four parses leave three errors, so one of the inputs is passed over in silence.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>(3, "Static - RemoteConfig이 비어있습니다."));
}

TEST_F(Tables, FilesLoadInTheOrderListedAndOnlyTheListIsNeeded) {
    RecordParsing();
    // The version forms the file name: B at "2" is read from B_2, and "new", not being a number,
    // counts as 0 and gives A_0. Gone_1 does not exist, yet the load still succeeds.
    Resources::OverrideText("text/statics/versions", R"({"B": "2", "Gone": 1, "A": "new"})");
    Resources::OverrideText("text/statics/B_2", "b");
    Resources::OverrideText("text/statics/A_0", "a");
    EXPECT_TRUE(Helper::singleton().LoadFromResources());
    EXPECT_THAT(parsed, ElementsAre("B=b", "A=a"));

    // A list that is an array instead of an object fails the load, as does a missing one.
    Resources::OverrideText("text/statics/versions", "[]");
    EXPECT_FALSE(Helper::singleton().LoadFromResources());
    Resources::OverrideText("text/statics/versions", std::nullopt);
    Helper::Load(Listener());
    EXPECT_EQ(result, false);
}

TEST_F(Tables, ATextIsLookedUpInTheFrameworksLanguage) {
    // The raw string leaves a backslash and an n in the text after JSON parsing, and the lookup
    // turns them into a line break. Arguments are put in once: the "{1}" given for {0} is not
    // replaced again, and {{0}} comes out as {0}.
    DataBase::Parse<Locale>(R"([{"key":""}, {"key":"hi", "en":"Hi {1},\\n{0} {{0}}", "id_":"Hai"}])");
    EXPECT_EQ(ExtensionMethod::Locale("hi", {"{1}", "Mira"}), "Hi Mira,\n{1} {0}");
    EXPECT_EQ(ExtensionMethod::Locale("bye"), "bye");
    EXPECT_TRUE(Logged("Not Found : bye"));
    App::SetLanguage(SystemLanguage::Indonesian);
    EXPECT_EQ(ExtensionMethod::Locale("hi"), "Hai");
    // The row has no Russian text, so the key itself is returned.
    App::SetLanguage(SystemLanguage::Russian);
    EXPECT_EQ(ExtensionMethod::Locale("hi"), "hi");
}

class ServerTables : public Tables {
protected:
    // Any other file is answered with 404 and a body that looks like a list of versions.
    void LoadFrom(std::map<std::string, std::string> served) {
        // The handler outlives this call and runs on the server's side, so it holds its own copy
        // of the map. The regex group is the path after "game/".
        server.Get("/statics/game/(.*)", [served](const httplib::Request& request, httplib::Response& response) {
            const auto file = served.find(request.matches[1]);
            response.status = file == served.end() ? 404 : 200;
            // The body is valid JSON on purpose: code that ignored the status would take "error"
            // for a table at version 1.
            response.body = file == served.end() ? R"({"error": 1})" : file->second;
        });
        // The handler has to be registered before this starts the server. The loop that follows
        // steps the app by zero seconds, so waiting for the real network does not use up the
        // loader's time limit.
        StartLoading();
        while (!result) app->Step(0);
    }

    // Puts the server's address, known only once it has started, into the build settings, together
    // with one shipped table. All of it must be in place before the routine starts, and the
    // routine needs an App object to run on.
    void StartLoading() {
        Resources::OverrideText(Varnolt::BuildTools::BuildSetting::kPath,
                                Format(R"({{"_code": "game", "_firebase_host": "{}"}})", server.Start()));
        Resources::OverrideText("text/statics/versions", R"({"Shipped": 1})");
        Resources::OverrideText("text/statics/Shipped_1", "local");
        RecordParsing();
        Spawn<App>();
        App::Coroutine(Helper::Co_LoadFromServer(Listener()));
    }

    LoopbackServer server;
};

TEST_F(ServerTables, OnlyWhatIsNotShippedIsDownloadedAndOddNamesAreSkipped) {
    const std::string versions = R"({"New":4,"Shipped":1,"../up":1,"a?b":1,"":1})";
    // A readable file behind the odd name: if "../up" were not skipped, its text would turn up
    // among the parsed tables.
    Resources::OverrideText("text/statics/../up_1", "outside");
    // The server offers Shipped too, with other contents, so "local" below proves that the version
    // already on the device was not downloaded.
    LoadFrom({{"versions.json", versions}, {"New/data.json", "remote"}, {"Shipped/data.json", "remote"}});
    EXPECT_EQ(result, true);
    EXPECT_THAT(parsed, ElementsAre("New=remote", "Shipped=local"));
    EXPECT_EQ(Helper::staticVersions(), versions);
    EXPECT_EQ(files::Read(Application::PersistentDataPath() + "/versions.txt"), versions);
}

TEST_F(ServerTables, AFailedDownloadIsNotParsedAndReportsFailure) {
    LoadFrom({{"versions.json", R"({"Gone":1,"New":1})"}, {"New/data.json", "remote"}});
    EXPECT_EQ(result, false);
    EXPECT_THAT(parsed, ElementsAre("New=remote"));
}

TEST_F(ServerTables, WithoutAListFromTheServerTheShippedTablesLoad) {
    LoadFrom({});
    EXPECT_EQ(result, true);
    EXPECT_THAT(parsed, ElementsAre("Shipped=local"));
}

TEST_F(ServerTables, ASilentServerIsGivenFifteenSeconds) {
    std::promise<void> release;
    // The handler blocks until the promise is kept. The future is shared because the server stores
    // its handler as a copyable function.
    server.Get(".*", [released = release.get_future().share()](const auto&, auto&) { released.wait(); });
    StartLoading();
    RunSeconds(14.9);
    EXPECT_FALSE(result.has_value());
    // 14.9 + 0.2 = 15.1 seconds, just past the limit, after which the shipped tables are used.
    RunSeconds(0.2);
    EXPECT_THAT(parsed, ElementsAre("Shipped=local"));
    // Lets the waiting handler return, without which the server could not finish.
    release.set_value();
}
}  // namespace
