#include "engine/platform/web.h"

#include <httplib.h>

#include <future>

#include "support/engine_test.h"

namespace {
using namespace engine;

class WebTest : public EngineTest {
protected:
    void Serve() {
        setenv("no_proxy", "127.0.0.1", 1);
        address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        serving = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~WebTest() override { server.stop(); }

    WebAnswer Await(const WebRequest& request) {
        while (!request->isDone) RunFrames();
        return *request;
    }

    httplib::Server server;
    std::string address;
    std::jthread serving;
};

TEST_F(WebTest, AnswersOnlyInAFrameAndFollowsRedirects) {
    server.Get("/old", [](const auto&, auto& response) { response.set_redirect("/new"); });
    server.Get("/new", [](const auto&, auto& response) { response.set_content("안녕", "text/plain"); });
    Serve();
    const WebRequest request = Service<Web>().Get(address + "/old");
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
    Serve();
    const std::string bytes("\x89\0\r\n", 4);
    EXPECT_EQ(
        Await(Service<Web>().Post(address + "/upload", {{"note", "hi"}, {"file", bytes, "a.png", "image/png"}})).text,
        "hia.pngimage/png" + bytes);
}

TEST_F(WebTest, EveryFailureEndsWithAnError) {
    Serve();
    for (const std::string& url : {address + "/missing", std::string("http://127.0.0.1:1/"), std::string(),
                                   std::string("file:///proc/self/status")}) {
        const WebAnswer answer = Await(Service<Web>().Get(url));
        EXPECT_NE(answer.error, "") << url;
        EXPECT_EQ(answer.text, "") << url;
    }
}

TEST_F(WebTest, QuittingDoesNotWaitForASilentServer) {
    std::promise<void> arrived;
    const auto released = std::make_shared<std::promise<void>>();
    server.Get("/", [&arrived, released](const auto&, auto&) {
        arrived.set_value();
        released->get_future().wait();
    });
    Serve();
    const WebRequest request = Service<Web>().Get(address);
    arrived.get_future().wait();
    Restart();
    RunFrames();
    released->set_value();
    EXPECT_FALSE(request->isDone);
}

}  // namespace
