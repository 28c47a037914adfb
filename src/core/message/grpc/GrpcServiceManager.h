#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/message/grpc/GrpcService.h"

// The app shell's registry of gRPC services, one per "host:port" key. It makes the real
// grpc++ services unless a test installs its own factory, and it decides how worker
// threads reach the main thread. Main thread only.
class GrpcServiceManager {
public:
    using Poster = std::function<void(std::function<void()>)>;
    using Factory =
        std::function<std::unique_ptr<GrpcService>(const std::string& server, const std::string& certificate)>;

    static GrpcServiceManager& getInstance();

    // Replaces the service under `server` with a new one; TLS when `certificate` (PEM roots)
    // is not empty. The reference stays valid until destroyService of that key.
    GrpcService& createService(const std::string& server, const std::string& certificate);
    void destroyService(const std::string& server);
    GrpcService* getService(const std::string& server) const;

    // An empty factory restores the real services.
    void setFactory(Factory factory);
    // How completions reach the main thread; empty (the default) means the queue of the
    // director alive when a service is made.
    void setPoster(Poster poster);
    Poster currentPoster() const;

private:
    GrpcServiceManager();

    std::map<std::string, std::unique_ptr<GrpcService>> services_;
    Factory factory_;
    Poster poster_;
};
