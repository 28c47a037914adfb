/*
 * Keeps uploaded files in memory and serves them back over HTTP. The upload route gathers the body
 * and hands it to put, whose id the file route later passes to get. files_ holds the bytes by id
 * and order_ the same ids oldest first; both change together under mutex_.
 */
#include "peer/PeerVoiceStore.h"

#include <httplib.h>

#include <random>

#include <nlohmann/json.hpp>

namespace peer {

void PeerVoiceStore::mount(httplib::Server& server) {
    server.Post("/voice/upload",
                [this](const httplib::Request&, httplib::Response& res, const httplib::ContentReader& read) {
                    std::string body;
                    bool tooBig = false;
                    read([&](const char* data, std::size_t length) {
                        // Tested before the append, so body never grows past the limit: exactly
                        // 4194304 bytes still pass, and returning false stops the read.
                        if (body.size() + length > kMaxFileBytes) {
                            tooBig = true;
                            return false;
                        }
                        body.append(data, length);
                        return true;
                    });
                    if (tooBig || body.empty()) {
                        res.status = tooBig ? 413 : 400;
                        res.set_content(tooBig ? "too large" : "empty", "text/plain");
                        return;
                    }
                    res.set_content(nlohmann::json{{"file_id", put(std::move(body))}}.dump(), "application/json");
                });
    server.Get(R"(/voice/file/([A-Za-z0-9_-]{1,64}))", [this](const httplib::Request& req, httplib::Response& res) {
        std::optional<std::string> bytes = get(req.matches[1]);
        if (!bytes) {
            res.status = 404;
            res.set_content("no such file", "text/plain");
            return;
        }
        res.set_content(std::move(*bytes), "application/octet-stream");
    });
}

std::string PeerVoiceStore::put(std::string bytes) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    std::lock_guard lock(mutex_);
    char id[40];
    // The counter keeps ids distinct, so no upload replaces another and order_ holds no
    // duplicates. An id has at most 30 characters, which fits both the buffer and the file route's
    // pattern.
    std::snprintf(id, sizeof id, "v%llu_%08llx", static_cast<unsigned long long>(++next_),
                  static_cast<unsigned long long>(random() & 0xffffffffu));
    files_[id] = std::move(bytes);
    order_.push_back(id);
    while (order_.size() > kMaxFiles) {
        files_.erase(order_.front());
        order_.pop_front();
    }
    return id;
}

std::optional<std::string> PeerVoiceStore::get(const std::string& fileId) const {
    std::lock_guard lock(mutex_);
    auto it = files_.find(fileId);
    if (it == files_.end()) return std::nullopt;
    // Returned as a copy, so a later put may drop the file while this answer is still being sent.
    return it->second;
}

std::size_t PeerVoiceStore::size() const {
    std::lock_guard lock(mutex_);
    return files_.size();
}

}  // namespace peer
