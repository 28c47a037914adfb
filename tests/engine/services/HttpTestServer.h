#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// A cpp-httplib server on a free loopback port, run on its own thread for one test.
// Handlers that must hang until the test lets them go wait on gate().
class HttpTestServer {
public:
    HttpTestServer() {
        // Without it, a reply written in two pieces waits for the client's delayed ACK.
        server_.set_tcp_nodelay(true);
        server_.set_keep_alive_max_count(1000);
        port_ = server_.bind_to_any_port("127.0.0.1");
    }
    ~HttpTestServer() {
        openGate();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    httplib::Server& server() { return server_; }
    void start() {
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() does nothing to a server whose loop has not started yet, which would then
        // accept forever; wait (bounded) until it runs.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server_.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // Blocks a handler until openGate(), or at most `limit`.
    void waitAtGate(std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        std::unique_lock lock(mutex_);
        open_.wait_for(lock, limit, [this] { return gateOpen_; });
    }
    void openGate() {
        {
            std::lock_guard lock(mutex_);
            gateOpen_ = true;
        }
        open_.notify_all();
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable open_;
    bool gateOpen_ = false;
};
