/*
 * Replays saved room records by calling the round controller's handlers directly, without the push
 * queue. replayByLog gathers the records into one list and plays the first at once; each step then
 * schedules the next, so at most one replay step is pending. That pending action is also what
 * isPlaying reports. Reading and writing the JSON files goes through the engine's file service,
 * which is there only while a director exists.
 */
#include "phz/round/controller/SingleGameController.h"

#include "core/Global.h"
#include "core/message/JsonText.h"
#include "core/util/ScheduleUtils.h"
#include "engine/core/Director.h"
#include "engine/services/FileUtils.h"
#include "phz/round/DevAids.h"
#include "phz/round/controller/PHZGameController.h"

namespace phz {
namespace {

constexpr const char* kTag = "SingleGameController";

eng::FileUtils* files() {
    eng::Director* director = eng::Director::getInstance();
    return director ? &director->getService<eng::FileUtils>() : nullptr;
}

// The records of the rooms taken from the log, one list in playing order.
Json takeRooms(const Json& log, const std::optional<std::string>& code) {
    // Anything of an unexpected shape is passed over, so a malformed log gives an empty list and
    // not an error.
    Json records = Json::array();
    const Json list = log.is_object() ? log.value("replayList", Json::array()) : Json::array();
    if (!list.is_array()) return records;
    for (const Json& room : list) {
        if (!room.is_object()) continue;
        const Json roomCode = room.value("code", Json());
        // A numeric code is compared by its JSON text, so 123 and "123" both match the requested
        // code "123".
        const std::string text = roomCode.is_string() ? roomCode.get<std::string>() : roomCode.dump();
        if (code && text != *code) continue;
        const Json record = room.value("record", Json::array());
        if (record.is_array()) records.insert(records.end(), record.begin(), record.end());
        // Without a code the first room that is an object ends the search, even when its record
        // list is empty.
        if (!code) break;
    }
    return records;
}

}  // namespace

SingleGameController::~SingleGameController() {
    // The pending step captures `this` and must not fire after destruction.
    stop();
}

std::optional<Json> SingleGameController::readFormCache(const std::string& path) {
    eng::FileUtils* fs = files();
    if (!fs) return std::nullopt;
    auto text = fs->getStringFromFile(path);
    if (!text) return std::nullopt;
    Json parsed = JsonText::parse(*text);
    // The parser reports bad text by a discarded value, which is told apart here from a file that
    // holds valid JSON.
    if (parsed.is_discarded()) {
        printLog(kTag, "%s does not read as JSON.", path.c_str());
        return std::nullopt;
    }
    return parsed;
}

bool SingleGameController::dumpToCache(const Json& data, const std::string& path) {
    eng::FileUtils* fs = files();
    if (!fs || !DevAids::enabled()) return false;
    const std::string full = fs->getWritablePath() + path;
    // The old text is read and written back with the new line added, so each dump costs more as
    // the file grows; a file that can't be read counts as empty.
    auto old = fs->getStringFromFile(full);
    // One text a line, so that the file stays readable line by line after many dumps.
    return fs->writeStringToFile((old ? *old : std::string()) + data.dump() + "\n", full);
}

void SingleGameController::onTest() {
    if (!DevAids::enabled()) return;
    ScheduleUtils::getInstance().performWithDelay(
        [this] {
            // The file is read when the delay ends, so changes made to it during that second still
            // count.
            if (std::optional<Json> room = readFormCache(ROOM_INIT_FILE)) game_.onRoomInit(*room);
        },
        1.f);
}

bool SingleGameController::replayByLog(const std::string& path, const std::optional<std::string>& code) {
    if (!DevAids::enabled()) {
        printLog(kTag, "can`t run replayByLog.");
        return false;
    }
    // Ends an earlier replay before records_ and next_ change; otherwise its pending step would go
    // on playing from the new list.
    stop();
    const std::optional<Json> log = readFormCache(path);
    records_ = log ? takeRooms(*log, code) : Json::array();
    next_ = 0;
    if (records_.empty()) {
        printLog(kTag, "roomcode [%s] 不存在", code.value_or("").c_str());
        return false;
    }
    // The first record is handled before this returns.
    playNext();
    return true;
}

void SingleGameController::stop() {
    // The records and the position stay as they are; replayByLog sets both anew.
    if (pending_) pending_->stop();
    pending_.reset();
}

void SingleGameController::playNext() {
    // The action that led here has fired. Clearing it first makes isPlaying false once the list is
    // used up, which is one delay after the last record: 5 seconds after a room.finish, else 0.5.
    pending_.reset();
    if (next_ >= records_.size()) return;
    const Json& record = records_[next_++];
    const std::string path = record.is_object() && record.value("path", Json()).is_string()
                                 ? record["path"].get<std::string>()
                                 : std::string();
    handle(path, record);
    pending_ = ScheduleUtils::getInstance().performWithDelay([this] { playNext(); },
                                                             path == "room.finish" ? AFTER_FINISH : AFTER_RECORD);
}

void SingleGameController::handle(const std::string& path, const Json& record) {
    // Most handlers get only the record's "data" part, while onComeback gets the whole record
    // wrapped under "data". A record without a text path arrives with an empty path and is logged
    // and skipped, as are paths with no branch here.
    const Json data = record.is_object() ? record.value("data", Json()) : Json();
    tryCall([&] {
        if (path == "room.init")
            game_.onRoomInit(data);
        else if (path == "room.sync")
            game_.onComeback({{"data", record}});
        else if (path == "room.observe")
            game_.onPlayerObserve(data);
        else if (path == "room.make")
            game_.onPlayerDecisionData(data);
        else if (path == "room.finish")
            game_.onSettlementNewMatch(data);
        else if (path == "room.takenOver")
            game_.onCancelTrusteeship(data);
        else
            printLog(kTag, "%s has no handler, skipped.", path.c_str());
    });
}

}  // namespace phz
