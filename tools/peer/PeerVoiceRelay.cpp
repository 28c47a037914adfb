/*
 * Remembers one room code per session, learned from its room requests, and uses it to choose who
 * receives a voice message. onRequest() only returns the pushes, leaving the sending to its
 * caller. A session stays a receiver until forget() removes it.
 */
#include "peer/PeerVoiceRelay.h"

namespace peer {

std::optional<std::string> PeerVoiceRelay::codeOf(const nlohmann::json& body) {
    if (!body.is_object()) return std::nullopt;
    const auto it = body.find("code");
    if (it == body.end()) return std::nullopt;
    if (it->is_string() && !it->get<std::string>().empty() && it->get<std::string>().size() <= 64)
        return it->get<std::string>();
    // An integer code becomes text, so 42 and "42" name the same room.
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    return std::nullopt;
}

std::vector<PeerVoiceRelay::Push> PeerVoiceRelay::onRequest(int session,
                                                            const std::map<std::string, std::string>& metadata,
                                                            const std::string& path, const nlohmann::json& body) {
    if (path.rfind("room.", 0) != 0) return {};
    const std::optional<std::string> code = codeOf(body);
    std::lock_guard lock(mutex_);
    if (path != SPEAK_PATH) {
        // A new code replaces the old one, so a session is in one room at a time; a request
        // without a usable code changes nothing.
        if (code) rooms_[session] = *code;
        return {};
    }
    const auto own = rooms_.find(session);
    const auto uri = body.is_object() ? body.find("uri") : body.end();
    // The checks run in order: own is compared with end() before it is read, and uri is known to
    // be a string before its length is taken.
    if (!code || own == rooms_.end() || own->second != *code || uri == body.end() || !uri->is_string() ||
        uri->get<std::string>().empty() || uri->get<std::string>().size() > kMaxUriLength) {
        return {};
    }
    const auto uid = metadata.find("uid");
    const std::string sender =
        uid != metadata.end() && !uid->second.empty() ? uid->second : "session-" + std::to_string(session);
    const nlohmann::json push = {{"uri", *uri}, {"sender", sender}, {"room", {{"code", *code}}}};
    std::vector<Push> out;
    // With sessions 1 and 2 in room "7" and 3 in "8", a speak from 1 yields one push, to 2.
    for (const auto& [other, room] : rooms_) {
        if (other != session && room == *code) out.push_back({other, push});
    }
    return out;
}

void PeerVoiceRelay::forget(int session) {
    std::lock_guard lock(mutex_);
    rooms_.erase(session);
}

std::optional<std::string> PeerVoiceRelay::roomOf(int session) const {
    std::lock_guard lock(mutex_);
    auto it = rooms_.find(session);
    if (it == rooms_.end()) return std::nullopt;
    return it->second;
}

}  // namespace peer
