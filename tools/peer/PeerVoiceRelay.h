#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace peer {

// Relays the voice messages of a room: a session belongs to the room whose `code` it last
// sent in a room request (join, sit down and the like), and its "room.speak" {code, uri} for
// that room goes out as the push "room.voice" {uri, sender, room {code}} to the other
// sessions of the room. The sender is the session's "uid" metadata (else "session-<id>"),
// never a field of the body; a speak for a room the session is not in, or without a
// sensible file id, goes nowhere. Any thread.
class PeerVoiceRelay {
public:
    static constexpr const char* SPEAK_PATH = "room.speak";
    static constexpr const char* VOICE_PATH = "room.voice";
    static constexpr std::size_t kMaxUriLength = 128;

    struct Push {
        int session = 0;
        nlohmann::json body;
    };

    // Every request frame of a session; the pushes it causes.
    std::vector<Push> onRequest(int session, const std::map<std::string, std::string>& metadata,
                                const std::string& path, const nlohmann::json& body);
    // The session ended.
    void forget(int session);
    // The room a session belongs to.
    std::optional<std::string> roomOf(int session) const;

private:
    static std::optional<std::string> codeOf(const nlohmann::json& body);

    mutable std::mutex mutex_;
    std::map<int, std::string> rooms_;
};

}  // namespace peer
