#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace httplib {
class Server;
}

namespace peer {

// The voice store on the peer's HTTP side, where the desktop voice engine keeps messages:
//   POST /voice/upload       the file's bytes; answers {"file_id": "..."}; 413 past kMaxFileBytes
//   GET  /voice/file/<id>    the bytes; 404 for an unknown id
// Held in memory, at most kMaxFiles files, the oldest dropped first, so whatever clients send
// the store stays bounded. Any thread.
class PeerVoiceStore {
public:
    static constexpr std::size_t kMaxFileBytes = 4u * 1024 * 1024;
    static constexpr std::size_t kMaxFiles = 256;

    // Registers the two routes; before any catch-all route of the server.
    void mount(httplib::Server& server);

    std::string put(std::string bytes);
    std::optional<std::string> get(const std::string& fileId) const;
    std::size_t size() const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::deque<std::string> order_;
    std::uint64_t next_ = 0;
};

}  // namespace peer
