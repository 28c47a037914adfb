#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/Json.h"
#include "engine/core/ActionHandle.h"

namespace phz {

class PHZGameController;

// A developer's player of saved room pushes: feeds a log of rooms, record by record, to the
// round controller's handlers. Nothing in the running game starts it, and it refuses to run
// in a shipped build and in the release and beta environments. Main thread only.
class SingleGameController {
public:
    static constexpr const char* CACHE_FILE = "data/cache.json";
    static constexpr const char* ROOM_INIT_FILE = "data/roominit.json";
    static constexpr float AFTER_FINISH = 5.f;
    static constexpr float AFTER_RECORD = 0.5f;

    explicit SingleGameController(PHZGameController& game) : game_(game) {}
    ~SingleGameController();
    SingleGameController(const SingleGameController&) = delete;
    SingleGameController& operator=(const SingleGameController&) = delete;

    // The file's JSON; nothing when it is missing or does not decode (logged).
    static std::optional<Json> readFormCache(const std::string& path);
    // Appends the JSON text of `data`, and a line break, to the file in the writable folder.
    static bool dumpToCache(const Json& data, const std::string& path = CACHE_FILE);
    // One second from now, the saved room init goes to the round controller.
    void onTest();
    // Plays the log's rooms: the first one without a code, else every room of that code.
    // False when nothing is played.
    bool replayByLog(const std::string& path, const std::optional<std::string>& code = std::nullopt);
    bool isPlaying() const { return pending_.has_value(); }
    void stop();

private:
    void playNext();
    void handle(const std::string& path, const Json& record);

    PHZGameController& game_;
    Json records_ = Json::array();
    std::size_t next_ = 0;
    std::optional<eng::ActionHandle> pending_;
};

}  // namespace phz
