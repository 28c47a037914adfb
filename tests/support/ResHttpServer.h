#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace res_test {

// A loopback HTTP server for image downloads: GET of a registered path answers its bytes,
// anything else 404. Counts the requests it answered for each path, since a test's other
// downloads may still be in flight when it counts. Stops with the object.
class ResHttpServer {
public:
    ResHttpServer();
    ~ResHttpServer();
    ResHttpServer(const ResHttpServer&) = delete;
    ResHttpServer& operator=(const ResHttpServer&) = delete;

    // Call before the first request.
    void serve(const std::string& path, std::string bytes);
    std::string url(const std::string& path) const;
    int hits(const std::string& path) const;

private:
    std::unique_ptr<httplib::Server> server_;
    std::map<std::string, std::string> files_;
    mutable std::mutex hitsMutex_;
    std::map<std::string, int> hits_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace res_test
