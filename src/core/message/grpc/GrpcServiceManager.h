#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/message/grpc/GrpcService.h"
#include "core/util/Service.h"

class GrpcLateCalls;

// The app shell's registry of gRPC services, one per "host:port" key. It makes the real
// grpc++ services unless a test installs its own factory, and it decides how worker
// threads reach the main thread. One per director, made by the core start before the message
// center; destroyed with the director, its services are closed then (their calls cancelled and
// waited for), while gRPC's own process-wide state, which outlives every director, is still
// there. Main thread only.
class GrpcServiceManager : public Service<GrpcServiceManager> {
public:
    using Poster = std::function<void(std::function<void()>)>;
    using Factory =
        std::function<std::unique_ptr<GrpcService>(const std::string& server, const std::string& certificate)>;

    GrpcServiceManager();
    ~GrpcServiceManager();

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

    // The PEM roots the stream's TLS trusts; empty (the default) is plain text.
    void setSSLPem(std::string pem) { sslPem_ = std::move(pem); }
    const std::string& getSSLPem() const { return sslPem_; }
    // A name for a client that was given none: "1", "2", ... in the order asked.
    std::string nextClientName() { return std::to_string(++clientNames_); }

private:
    std::shared_ptr<GrpcLateCalls> late_;
    std::map<std::string, std::unique_ptr<GrpcService>> services_;
    Factory factory_;
    Poster poster_;
    std::string sslPem_;
    int clientNames_ = 0;
};
