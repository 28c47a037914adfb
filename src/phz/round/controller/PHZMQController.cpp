#include "phz/round/controller/PHZMQController.h"

#include <charconv>
#include <string_view>

#include "core/Global.h"
#include "core/PrintLines.h"
#include "core/util/ScheduleUtils.h"
#include "core/util/TimeUtils.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/round/model/PHZGameData.h"
#include "record/Record.h"

namespace phz {
namespace {

constexpr const char* kTag = "PHZMQController";
constexpr const char* kInit = "room.init";
constexpr const char* kSync = "room.sync";

// Both sets hold the same two paths: a new round and a comeback empty the queue, then run at once.
bool emptiesQueue(const std::string& path) {
    return path == kInit || path == kSync;
}
bool runsAtOnce(const std::string& path) {
    return path == kInit || path == kSync;
}

// The room inside a push, or the record itself when it carries no `room`.
const Json& roomOf(const Json& record) {
    const Json* room = Record::find(record, "room");
    return room ? *room : record;
}

bool isOurGame(const Json& room) {
    const std::string game = Record::text(Record::field(room, "config"), "game");
    return game == "phz" || game == "tosk";
}

}  // namespace

PHZMQController::PHZMQController() {
    cleanMq();
}

PHZMQController::~PHZMQController() {
    stopTimer();
}

bool PHZMQController::admits(const std::string& path, const Json& serverData) {
    if (path == kInit) return isOurGame(roomOf(serverData));
    if (path == kSync) {
        const Json* payload = Record::find(serverData, "data");
        const Json* reply = payload ? Record::find(*payload, "data") : nullptr;
        return reply && isOurGame(roomOf(*reply));
    }
    const Json* room = Record::find(serverData, "room");
    PHZNamespace* ns = PHZNamespace::find();
    if (!room || !ns || !ns->gameplayCtl) return false;
    const PHZGameData& game = ns->gameplayCtl->getGameData();
    // Before the first room there is no code to match, whatever a push claims.
    if (!game.isGetRoomData()) return false;
    const std::optional<int64_t> code = roomCodeOf(*room);
    return code && *code == game.getRoomCode();
}

void PHZMQController::push(const Json& serverData, PHZMQItemData::Callback callback, const std::string& path) {
    if (!admits(path, serverData)) return;
    printLog(kTag, "PHZMQController push[%s]. >>", path.c_str());
    if (emptiesQueue(path)) cleanMq();
    if (runsAtOnce(path)) {
        tryCall(callback, serverData);
    } else if (size_ >= MAX_WAITING) {
        printError("PHZMQ overflow: %d pushes wait, [%s] refused", size_, path.c_str());
    } else if (!timer_ && size_ == 0 && status_ == RUNING) {
        passThrough(serverData, callback, path);
        catStatus();
        return;
    } else {
        // A full ring grows: a push must never run ahead of those already waiting.
        if (size_ == getCapacity()) {
            printLog(kTag, "PHZMQ full. >>");
            grow();
        }
        back_ = next(back_);
        buffer_[static_cast<std::size_t>(back_ - 1)] =
            PHZMQItemData(serverData, std::move(callback), TimeUtils::getServerTime(), path);
        ++size_;
        printLog(kTag, "push PHZMQController. >>");
    }
    drive();
    catStatus();
}

// A push that finds the queue idle would leave its slot as soon as it took it: the ring moves
// and logs as it would, and the handler reads the caller's record instead of a copy of it.
void PHZMQController::passThrough(const Json& serverData, const PHZMQItemData::Callback& callback,
                                  const std::string& path) {
    back_ = next(back_);
    printLog(kTag, "push PHZMQController. >>");
    printLog(kTag, "PHZMQController run. >>");
    front_ = next(front_);
    runItem(callback, serverData, path);
    catStatus();
    scheduleWaiting();
}

// The waiting items move, in order, into slots 1..size of a ring twice as large.
void PHZMQController::grow() {
    std::vector<PHZMQItemData> bigger(buffer_.size() * 2);
    int slot = front_;
    for (int i = 0; i < size_; ++i) {
        slot = next(slot);
        bigger[static_cast<std::size_t>(i)] = std::move(buffer_[static_cast<std::size_t>(slot - 1)]);
    }
    buffer_ = std::move(bigger);
    front_ = 0;
    back_ = size_;
}

void PHZMQController::drive() {
    if (timer_ || size_ <= 0 || status_ != RUNING) return;
    printLog(kTag, "PHZMQController run. >>");
    pop();
    scheduleWaiting();
}

void PHZMQController::scheduleWaiting() {
    if (size_ <= 0 || status_ != RUNING) return;
    timer_ = ScheduleUtils::getInstance().schedule([this] { onTick(); }, updateInv_);
}

void PHZMQController::onTick() {
    if (size_ <= 0 || status_ != RUNING) {
        stopTimer();
        return;
    }
    pop();
    perTriggerTime_ = TimeUtils::getServerTime();
}

void PHZMQController::pop() {
    if (size_ > 0) {
        front_ = next(front_);
        // Taken out of its slot first: the handler may push, and a push may grow the ring.
        PHZMQItemData item = std::move(buffer_[static_cast<std::size_t>(front_ - 1)]);
        buffer_[static_cast<std::size_t>(front_ - 1)] = PHZMQItemData();
        --size_;
        runItem(item.getCallback(), item.getServerData(), item.getPath());
    } else {
        printLog(kTag, "pop nothing >>");
    }
    catStatus();
}

void PHZMQController::runItem(const PHZMQItemData::Callback& callback, const Json& serverData,
                              const std::string& path) {
    tryCall(callback, serverData);
    printLog(kTag, "pop[%s] PHZMQController. >>", path.c_str());
}

void PHZMQController::run() {
    status_ = RUNING;
    drive();
}

void PHZMQController::pause() {
    status_ = PAUSE;
    if (timer_) {
        printLog(kTag, "PHZMQController pause. >>");
        stopTimer();
    }
}

void PHZMQController::stop() {
    status_ = STOP;
    printLog(kTag, "PHZMQController stop. >>");
    stopTimer();
    cleanMq();
}

void PHZMQController::cleanMq() {
    buffer_.assign(INIT_CAPACITY, PHZMQItemData());
    front_ = 0;
    back_ = 0;
    size_ = 0;
    status_ = STOP;
    updateInv_ = UPDATE_INTERVAL;
}

void PHZMQController::stopTimer() {
    if (!timer_) return;
    timer_->stop();
    timer_.reset();
}

// Seven lines a push and a pop: formatted without printf and written at once.
void PHZMQController::catStatus() const {
    std::string lines;
    lines.reserve(192);
    const auto line = [&lines](std::string_view label, auto value) {
        char digits[32];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        lines.append(label).append(digits, end).append(". >>\n");
    };
    line("#self._mqBuff: ", buffer_.size());
    line("self._size: ", size_);
    line("self._front: ", front_);
    line("self._back: ", back_);
    line("self._perTriggerTime: ", static_cast<long long>(perTriggerTime_));
    char interval[32];
    const auto end = std::to_chars(interval, interval + sizeof interval, static_cast<double>(updateInv_),
                                   std::chars_format::fixed, 1)
                         .ptr;
    lines.append("self._updateInv: ").append(interval, end).append(". >>\n");
    line("self._status: ", static_cast<int>(status_));
    printLogLines(kTag, lines);
}

}  // namespace phz
