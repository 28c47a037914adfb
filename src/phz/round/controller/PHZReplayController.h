#pragma once

#include <memory>
#include <optional>

#include "core/Json.h"
#include "engine/core/ActionHandle.h"
#include "phz/rules/model/PHZReplayData.h"

namespace phz {

class PHZGameController;

// Plays a recorded round back through the round controller's own push handlers, at the recorded
// pace with gaps shortened: each gap is scaled by the table's time scale and capped at 3 s, and
// the table gets 5 s to come up after the room's first record. At most one step is pending.
// Main thread only.
class PHZReplayController {
public:
    static constexpr const char* TAG = "PHZReplayController";
    static constexpr double MAX_GAP = 3.0;
    static constexpr double TABLE_ENTRY_GAP = 5.0;

    explicit PHZReplayController(PHZGameController& game);
    ~PHZReplayController();
    PHZReplayController(const PHZReplayController&) = delete;
    PHZReplayController& operator=(const PHZReplayController&) = delete;

    // {data = the recording reply, nextReplay, preReplay}: replaces any recording and starts it.
    void onReplay(const Json& event);
    void startReplay(bool atOnce);
    void stopReplay();
    bool hitPlayBtn();
    double turnSpeed();
    bool turnOpenCard();
    void playNext();
    void playPer();
    void exit();

    PHZReplayData* getReplayData() { return data_.get(); }
    double getSpeed() const { return data_ ? data_->getSpeed() : 1; }
    bool getIsPlay() const { return data_ && data_->getIsPlay(); }
    bool getOpenCard() const { return !data_ || data_->getOpenCard(); }
    // Seconds until the next step, as last computed.
    double getInterval() const { return interval_; }

private:
    void handleStep();
    void dispatchStep(const std::string& path, const Json& data);
    void schedule();
    void moveTo(const std::optional<std::string>& id, const char* noneText);

    PHZGameController& game_;
    std::unique_ptr<PHZReplayData> data_;
    double interval_ = 0;
    std::optional<eng::ActionHandle> next_;
    std::optional<eng::ActionHandle> speedTick_;
};

}  // namespace phz
