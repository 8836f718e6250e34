/*
 * Sends error reports to a server on the same machine and examines the requests that arrive. Serve
 * has to run first: it installs the handler, starts the server, writes its address into the build
 * settings and spawns the App that runs the reports. UploadScreenShot is run to its end through
 * Report, whereas SendToRemote returns without a result, so a test must let frames pass to see its
 * effect.
 */
#include "app/framework/slack_logger.h"

#include <gmock/gmock.h>

#include <mutex>

#include "app/framework/app.h"
#include "app/framework/build_setting.h"
#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/render/bitmap.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace {
using namespace engine;
using namespace Varnolt::Core;
using testing::_;
using testing::ElementsAre;
using testing::Pair;

class ErrorReporter : public EngineTest {
protected:
    struct Post {
        std::string path;
        std::vector<std::pair<std::string, std::string>> fields;  // a file's name and type follow its field's name
    };

    // The small screen fixes the size of the screenshot, whose height of 160 is checked later.
    void Configure(EngineConfig& config) override { config.app.screenSize = {90, 160}; }

    void Serve(std::string_view channel, int status) {
        server.Post(".*", [this, status](const httplib::Request& request, httplib::Response& response,
                                         const httplib::ContentReader& read) {
            // A part's header opens a new field, and its content may arrive in several pieces,
            // which are appended to the latest field. A file is recorded under a name like "file
            // screenshot.png image/png", a plain field under "token" alone.
            Post post{request.path, {}};
            read(
                [&post](const httplib::MultipartFormData& part) {
                    const std::string file =
                        part.filename.empty() ? "" : Format(" {} {}", part.filename, part.content_type);
                    post.fields.emplace_back(part.name + file, "");
                    return true;
                },
                [&post](const char* bytes, std::size_t count) {
                    post.fields.back().second.append(bytes, count);
                    return true;
                });
            response.status = status;
            // The same body is sent with every status, so a refusal carries "17.5" as well.
            response.body = R"({"ts":"17.5"})";
            // The handler runs on a thread of the server while the test reads the posts on its
            // own, so both sides take the lock.
            const std::scoped_lock guard(lock);
            posts.push_back(std::move(post));
        });
        // Doubled braces are how Format writes a single one. The handler is registered before
        // Start, so no request can arrive without it.
        Resources::OverrideText(
            Varnolt::BuildTools::BuildSetting::kPath,
            Format(R"({{"_code": "game", "_slack": "{}", "_slack_token": "hush", "_slack_api": "{}"}})", channel,
                   server.Start()));
        Spawn<App>();
    }

    // The coroutine advances only with the frames run here, and a report that never ended would
    // keep the loop going.
    void Report(std::string_view condition, std::string_view stackTrace) {
        const RoutineHandle report = App::Coroutine(logger.UploadScreenShot(condition, stackTrace));
        while (report.IsRunning()) RunFrames();
    }

    std::vector<Post> Posts() {
        const std::scoped_lock guard(lock);
        return posts;
    }
    static bool TookScreenshot() { return files::Exists(Application::PersistentDataPath() + "/screen_shot.png"); }

    SlackLogger logger;
    std::mutex lock;
    std::vector<Post> posts;
    // Declared last and therefore destroyed first, while the lock and the posts that its handler
    // uses still exist.
    LoopbackServer server;
};

// The "17.5" from the first answer comes back as thread_ts, which ties the picture to its message.
// Additional data follows the two fixed attachments, and the quotes in the stack trace must be
// escaped, as the attachments are JSON inside a form field.
TEST_F(ErrorReporter, AReportIsAMessageAndThenAScreenshotInItsThread) {
    Serve("errors", 200);
    logger.SetupAdditionalData("Device Name", "desk");
    Report("Boom", "at \"here\"");

    const auto sent = Posts();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].path, "/chat.postMessage");
    EXPECT_THAT(sent[0].fields,
                ElementsAre(Pair("token", "hush"), Pair("channel", "errors"),
                            Pair("text", Format("Exception Occured : aos v{} Mirabow", Application::Version())),
                            Pair("attachments", R"([{"color":"ff5040","title":"Exception type","text":"Boom"},)"
                                                R"({"color":"50ff40","title":"Callstack","text":"at \"here\""},)"
                                                R"({"color":"5040ff","title":"Device Name","text":"desk"}])"),
                            Pair("icon_emoji", ":game:"), Pair("username", "Mirabow")));
    EXPECT_EQ(sent[1].path, "/files.upload");
    ASSERT_THAT(sent[1].fields, ElementsAre(Pair("token", "hush"), Pair("thread_ts", "17.5"),
                                            Pair("channels", "errors"), Pair("icon_emoji", ":game:"),
                                            Pair("username", "Mirabow"), Pair("file screenshot.png image/png", _)));
    EXPECT_EQ(DecodePicture(sent[1].fields.back().second).value().height, 160);
    // The token goes out with both requests but must not appear in the log.
    EXPECT_FALSE(Logged("hush"));
}

// "Bang" has the same stack trace as "Boom" and is dropped although its message differs; "Later"
// brings a new one. That makes two posts, both messages, since a status of 500 ends a report
// before a picture is taken. The wait for "17.5" lets the first refusal reach the log before the
// next report starts.
TEST_F(ErrorReporter, AStackTraceIsReportedOnceAndARefusedMessageGetsNoScreenshot) {
    Serve("errors", 500);
    logger.SendToRemote("Boom", "here");
    logger.SendToRemote("Bang", "here");
    while (!Logged("17.5")) RunFrames();
    Report("Later", "there");
    EXPECT_EQ(Posts().size(), 2);
    EXPECT_FALSE(TookScreenshot());
}

// The empty channel stops SendToRemote, while Report goes straight to UploadScreenShot and still
// posts, so the one request is the forced one. The status of 500 keeps that report to its message.
TEST_F(ErrorReporter, WithoutAChannelNothingIsSent) {
    Serve("", 500);
    logger.SendToRemote("Boom", "here");
    Report("Forced", "there");
    EXPECT_EQ(Posts().size(), 1);
}
}  // namespace
