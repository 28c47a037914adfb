/*
 * Drives a recorded round as a chain of timed steps. onReplay stores the recording and runs the
 * first step at once; handleStep takes the next record, hands it to the round controller through
 * dispatchStep, works out the gap and has schedule arm a timer that calls handleStep again. The
 * play flag in data_ decides whether the chain goes on, and next_ holds the one pending step, so
 * stopping means clearing both. Speed changes act through the table's time scale, which the gap
 * calculation reads for the following step.
 */
#include "phz/round/controller/PHZReplayController.h"

#include <algorithm>

#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/util/ScheduleUtils.h"
#include "names/LobbyEventConfig.h"
#include "phz/round/constant/EventIndex.h"
#include "phz/round/controller/PHZGameController.h"
#include "record/Record.h"

namespace phz {

PHZReplayController::PHZReplayController(PHZGameController& game) : game_(game) {}

// Both timers call back into this object through a captured this, so neither may outlive it.
PHZReplayController::~PHZReplayController() {
    if (next_) next_->stop();
    if (speedTick_) speedTick_->stop();
}

void PHZReplayController::onReplay(const Json& event) {
    DisplayUtils::showLoading("准备回放数据..");
    // Must come before data_ is replaced: it cancels the old recording's pending step, which would
    // otherwise fire against the new one.
    stopReplay();
    data_ = std::make_unique<PHZReplayData>(event.is_object() ? event : Json::object());
    interval_ = 0;
    startReplay(true);
}

void PHZReplayController::startReplay(bool atOnce) {
    if (!data_) return;
    data_->setIsPlay(true);
    if (atOnce) {
        handleStep();
    } else {
        // Resuming waits the whole of the last computed gap again, not what was left of it when
        // the replay was paused.
        schedule();
    }
}

void PHZReplayController::stopReplay() {
    if (data_) data_->setIsPlay(false);
    ScheduleUtils::getInstance().unSchedule(next_);
}

bool PHZReplayController::hitPlayBtn() {
    if (getIsPlay()) {
        stopReplay();
    } else {
        startReplay(false);
    }
    // Read back after the toggle, so with no recording loaded the answer is false whichever branch
    // ran.
    return getIsPlay();
}

double PHZReplayController::turnSpeed() {
    if (!data_) return 1;
    // Repeated presses cycle the speed 1, 2, 4, 0.5 and back to 1.
    const double speed = data_->getSpeed() >= 4 ? 0.5 : data_->getSpeed() * 2;
    data_->setSpeed(speed);
    ScheduleUtils::getInstance().unSchedule(speedTick_);
    // The time scale is the inverse of the speed: speed 4 gives 0.25, speed 0.5 gives 2. A change
    // still pending from an earlier press is dropped first, and the replay state is tested when
    // the timer fires, so a live game's time scale is left alone.
    speedTick_ = ScheduleUtils::getInstance().performWithDelay(
        [this, speed] {
            if (game_.getGameData().getIsReplay()) game_.getGameData().setTimeScale(1.0 / speed);
        },
        0.f);
    return speed;
}

bool PHZReplayController::turnOpenCard() {
    if (!data_) return true;
    data_->setOpenCard(!data_->getOpenCard());
    return data_->getOpenCard();
}

// With no neighbouring recording only the toast is shown and the current replay carries on
// undisturbed.
void PHZReplayController::moveTo(const std::optional<std::string>& id, const char* noneText) {
    if (!id) {
        DisplayUtils::showToast(noneText);
        return;
    }
    stopReplay();
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_REPLAY_GAME, *id);
}

void PHZReplayController::playNext() {
    moveTo(data_ ? data_->getNextId() : std::nullopt, "已经是最后一局了");
}

void PHZReplayController::playPer() {
    moveTo(data_ ? data_->getPerId() : std::nullopt, "已经是第一局");
}

void PHZReplayController::exit() {
    stopReplay();
    game_.enterLobby();
}

void PHZReplayController::handleStep() {
    if (!data_) return;
    if (data_->getPointer() >= data_->getSetpLength()) {
        stopReplay();
        EventUtils::dispatchEvent(eventIdx::EVENT_REPLAY_STATUS, {{"status", 2}});
        printLog(TAG, "replay finish.");
        return;
    }
    // The step is held by value, so it stays valid while its handler runs even if that handler
    // replaces data_.
    std::optional<Json> step = data_->nextSetp();
    bool tableEntry = false;
    // A step without a text path names no handler: it is skipped as unreadable and the replay
    // goes on with the next one after its gap.
    const Json* path = step ? Record::find(*step, "path") : nullptr;
    if (!path || !path->is_string()) {
        printLog(TAG, "point:%zu, 获取回放数据失败 >>", data_->getPointer());
    } else {
        PHZReplayData::changeGameType(*step);
        tableEntry = path->get_ref<const std::string&>() == "room.init";
        dispatchStep(path->get_ref<const std::string&>(), step->value("data", Json::object()));
    }
    // The handler may have left the replay (a new recording or the lobby) behind it.
    if (!data_ || !data_->getIsPlay()) return;
    // Recorded gaps are in milliseconds. With a time scale of 0.5, a gap of 2000 gives 1 s, and
    // one of 8000 gives 4 s, cut to 3. The table-entry minimum is applied after the cap, since the
    // cap would otherwise cut its 5 s down to 3.
    interval_ = std::min(static_cast<double>(data_->getNextTimeInval()) / 1000.0 * game_.getTimeScale(), MAX_GAP);
    if (tableEntry) interval_ = std::max(interval_, TABLE_ENTRY_GAP);
    schedule();
}

void PHZReplayController::dispatchStep(const std::string& path, const Json& data) {
    void (PHZGameController::*handler)(const Json&) = nullptr;
    if (path == "room.init") handler = &PHZGameController::onRoomInit;
    if (path == "room.observe") handler = &PHZGameController::onPlayerObserve;
    if (path == "room.make") handler = &PHZGameController::onPlayerDecisionData;
    if (path == "room.finish") handler = &PHZGameController::onSettlementNewMatch;
    if (path == "room.takenOver") handler = &PHZGameController::onCancelTrusteeship;
    if (!handler) {
        printLog(TAG, "%s, 没有对应的回放方法 >>", path.c_str());
        return;
    }
    // A broken record must not stall the replay: the handler's failure is logged and skipped.
    tryCall([this, handler, &data] { (game_.*handler)(data); });
}

void PHZReplayController::schedule() {
    // Cancelling first keeps a single pending step when the replay is started while one is already
    // waiting.
    ScheduleUtils::getInstance().unSchedule(next_);
    next_ = ScheduleUtils::getInstance().performWithDelay(
        [this] {
            next_.reset();  // this step has run; its handle is no longer the pending one
            handleStep();
        },
        static_cast<float>(interval_));
}

}  // namespace phz
