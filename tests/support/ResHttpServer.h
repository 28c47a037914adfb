#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace res_test {

// A loopback HTTP server for image downloads: GET of a registered path answers its bytes,
// anything else 404. Counts the requests it answered. Stops with the object.
class ResHttpServer {
public:
    ResHttpServer();
    ~ResHttpServer();
    ResHttpServer(const ResHttpServer&) = delete;
    ResHttpServer& operator=(const ResHttpServer&) = delete;

    // Call before the first request.
    void serve(const std::string& path, std::string bytes);
    std::string url(const std::string& path) const;
    int hits() const { return hits_.load(); }

private:
    std::unique_ptr<httplib::Server> server_;
    std::map<std::string, std::string> files_;
    std::atomic<int> hits_{0};
    int port_ = 0;
    std::thread thread_;
};

}  // namespace res_test
