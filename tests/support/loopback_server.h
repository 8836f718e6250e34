#pragma once

#include <httplib.h>

#include <cstdlib>
#include <string>
#include <thread>

// A web server on this machine for the length of a test. Add its routes, then Start it. Routes run on other threads.
class LoopbackServer : public httplib::Server {
public:
    ~LoopbackServer() override {
        if (!thread.joinable()) return;
        stop();
        thread.join();
    }

    // Gives its address, without a closing slash.
    std::string Start() {
        setenv("no_proxy", "127.0.0.1", 1);
        const int port = bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();
        return "http://127.0.0.1:" + std::to_string(port);
    }

private:
    std::thread thread;
};
