#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "peer/PeerHttp.h"
#include "peer/PeerServer.h"
#include "support/engine/HeadlessDirectorTest.h"

namespace peer_test {

// A headless director beside the peer's HTTP side on a loopback port, and a scratch folder
// that goes with the test.
class PeerHttpFixture : public eng::test::HeadlessDirectorTest {
protected:
    PeerHttpFixture();
    ~PeerHttpFixture() override;

    // Adds routes: {"http": [...]} as the scenario files hold them.
    void routes(const std::string& json);
    std::string url(const std::string& path) const { return http.baseUrl() + path; }
    std::vector<peer::PeerHttpRecord> received() { return http.script().received(); }
    std::vector<peer::PeerHttpRecord> receivedOn(const std::string& path);
    std::string scratchPath(const std::string& name) const { return (scratch / name).string(); }
    // Pumps frames until `done` holds (at most a few seconds of real waiting).
    bool pumpUntil(const std::function<bool()>& done) { return headless.pumpUntil(done); }

    peer::PeerServer server;
    peer::PeerHttp http{server};
    std::filesystem::path scratch;
};

}  // namespace peer_test
