/*
 * Starts the HTTP side and makes the scratch folder before a test body runs, and undoes both after
 * it.
 */
#include "support/PeerHttpFixture.h"

#include <random>
#include <stdexcept>

namespace peer_test {

PeerHttpFixture::PeerHttpFixture() {
    // Port 0 lets the system pick a free port, so parallel runs do not collide.
    if (!http.start("127.0.0.1", 0)) throw std::runtime_error("peer http cannot listen");
    std::random_device seed;
    scratch = std::filesystem::temp_directory_path() / ("phz-http-" + std::to_string(seed()));
    std::filesystem::create_directories(scratch);
}

PeerHttpFixture::~PeerHttpFixture() {
    http.stop();
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
}

void PeerHttpFixture::routes(const std::string& json) {
    std::string error;
    if (!http.addScenario(peer::Json::parse(json), &error)) throw std::runtime_error("bad routes: " + error);
}

std::vector<peer::PeerHttpRecord> PeerHttpFixture::receivedOn(const std::string& path) {
    std::vector<peer::PeerHttpRecord> out;
    // received() returns its own vector, so moving records out leaves the script's log untouched.
    for (auto& r : received())
        if (r.path == path) out.push_back(std::move(r));
    return out;
}

}  // namespace peer_test
