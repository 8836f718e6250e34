/*
 * Tests web requests against a server on the same machine. A request is handed back at once and is
 * filled in while frames run, so the tests step frames until it is done and then look at its text
 * and error. Redirects, uploads, failures and quitting in the middle of a request are covered.
 */
#include "engine/platform/web.h"

#include <future>

#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace {
using namespace engine;

class WebTest : public EngineTest {
protected:
    WebAnswer Await(const WebRequest& request) {
        while (!request->isDone) RunFrames();
        return *request;
    }

    LoopbackServer server;
};

TEST_F(WebTest, AnswersOnlyInAFrameAndFollowsRedirects) {
    server.Get("/old", [](const auto&, auto& response) { response.set_redirect("/new"); });
    server.Get("/new", [](const auto&, auto& response) { response.set_content("안녕", "text/plain"); });
    const std::string address = server.Start();
    const WebRequest request = Service<Web>().Get(address + "/old");
    // No frame has run since the request was made, so it cannot be done, however fast the server
    // was.
    EXPECT_FALSE(request->isDone);
    const WebAnswer answer = Await(request);
    EXPECT_EQ(answer.text, "안녕");
    EXPECT_EQ(answer.error, "");
}

TEST_F(WebTest, PostsFieldsAndBinaryFiles) {
    server.Post("/upload", [](const httplib::Request& request, auto& response) {
        const auto file = request.get_file_value("file");
        response.set_content(request.get_file_value("note").content + file.filename + file.content_type + file.content,
                             "text/plain");
    });
    const std::string address = server.Start();
    // The length is given because the zero byte would otherwise end the text after one byte.
    const std::string bytes("\x89\0\r\n", 4);
    EXPECT_EQ(
        Await(Service<Web>().Post(address + "/upload", {{"note", "hi"}, {"file", bytes, "a.png", "image/png"}})).text,
        "hia.pngimage/png" + bytes);
}

TEST_F(WebTest, EveryFailureEndsWithAnError) {
    const std::string address = server.Start();
    // A page the server lacks, a port where no server is expected, no address at all, and a local
    // file, which must not be read even though it exists on Linux.
    for (const std::string& url : {address + "/missing", std::string("http://127.0.0.1:1/"), std::string(),
                                   std::string("file:///proc/self/status")}) {
        const WebAnswer answer = Await(Service<Web>().Get(url));
        EXPECT_NE(answer.error, "") << url;
        EXPECT_EQ(answer.text, "") << url;
    }
}

TEST_F(WebTest, QuittingDoesNotWaitForASilentServer) {
    std::promise<void> arrived;
    // Shared with the handler, which the server keeps beyond the end of this test's body.
    const auto released = std::make_shared<std::promise<void>>();
    server.Get("/", [&arrived, released](const auto&, auto&) {
        arrived.set_value();
        released->get_future().wait();
    });
    const std::string address = server.Start();
    const WebRequest request = Service<Web>().Get(address);
    arrived.get_future().wait();
    // The server is still holding back its answer here, so a restart that waited for it would
    // never return.
    Restart();
    RunFrames();
    // Lets the handler's thread end, which would otherwise wait forever.
    released->set_value();
    EXPECT_FALSE(request->isDone);
}

}  // namespace
