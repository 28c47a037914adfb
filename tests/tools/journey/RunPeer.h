#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "peer/PeerHttp.h"
#include "peer/PeerServer.h"

// The peer of the run script, in the test's process on free loopback ports: the script's
// scenario files, its headless run's room flags overlaid by `rooms`. `before` sees the server
// before it starts (a watch on what it sends).
class RunPeer {
public:
    static std::vector<std::string> scenarioFiles() {
        return {"demo.json",  "items.json", "update.json", "club.json",
                "rooms.json", "match.json", "mall.json",   "club_records.json"};
    }

    void start(const peer::Json& rooms = peer::Json::object(),
               const std::function<void(peer::PeerServer&)>& before = {}) {
        peer::PeerOptions options;
        options.address = "127.0.0.1";
        options.port = 0;
        options.roomFlags = {{"robotDelayMs", 0}, {"robotThinkMs", 0}};
        options.roomFlags.update(rooms);
        peer_ = std::make_unique<peer::PeerServer>(options);
        if (before) before(*peer_);
        http_ = std::make_unique<peer::PeerHttp>(*peer_);
        for (const std::string& name : scenarioFiles()) {
            const std::string file = std::string(PHZ_SOURCE_DIR) + "/res/peer/" + name;
            std::string error;
            ASSERT_TRUE(peer_->scenario().loadFile(file, &error)) << file << ": " << error;
            ASSERT_TRUE(http_->script().loadFile(file, &error)) << file << ": " << error;
        }
        ASSERT_TRUE(peer_->start());
        ASSERT_TRUE(http_->start("127.0.0.1", 0));
    }
    ~RunPeer() { stop(); }
    void stop() {
        if (http_) http_->stop();
        if (peer_) peer_->stop();
    }

    peer::PeerServer& server() const { return *peer_; }
    peer::PeerHttp& http() const { return *http_; }
    std::string serverUrl() const { return http_->baseUrl() + "/"; }

private:
    std::unique_ptr<peer::PeerServer> peer_;
    std::unique_ptr<peer::PeerHttp> http_;
};
