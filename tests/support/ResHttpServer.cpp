/*
 * Answers GET requests from a map of paths to bytes, on a listening thread of its own. The hit
 * counts are shared between the handlers and the test, so a mutex guards them; the file map has no
 * lock and must be filled before requests arrive.
 */
#include "ResHttpServer.h"

#include <httplib.h>

namespace res_test {

ResHttpServer::ResHttpServer() : server_(std::make_unique<httplib::Server>()) {
    server_->Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
        {
            std::lock_guard<std::mutex> lock(hitsMutex_);
            // Counted before the lookup, so a path answered with 404 counts too.
            ++hits_[req.path];
        }
        auto it = files_.find(req.path);
        if (it == files_.end()) {
            res.status = 404;
            return;
        }
        res.set_content(it->second, "image/png");
    });
    server_->set_keep_alive_max_count(1);  // close after each answer, so stop() returns at once
    // Binding before the thread starts makes port_ known, so url() works once the constructor
    // returns.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
}

ResHttpServer::~ResHttpServer() {
    server_->stop();
    // The thread uses server_, so it must end before the members are destroyed.
    if (thread_.joinable()) thread_.join();
}

void ResHttpServer::serve(const std::string& path, std::string bytes) {
    files_[path] = std::move(bytes);
}

int ResHttpServer::hits(const std::string& path) const {
    std::lock_guard<std::mutex> lock(hitsMutex_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
}

std::string ResHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace res_test
