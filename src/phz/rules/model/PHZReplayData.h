#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace phz {

// One recorded round and the position in it. A recorded step is {path, data, time}; the
// recording comes from the server and is read defensively (a step that is no record reads as
// none, a missing time as no gap).
class PHZReplayData {
public:
    using Json = nlohmann::json;
    // `event`: {data = the recording reply whose `data` is the step list, nextReplay, preReplay}.
    explicit PHZReplayData(const Json& event);

    // Advances by one, never past the last step, and answers the step at the pointer.
    std::optional<Json> nextSetp();
    // Milliseconds from the step at the pointer to the one after it; 0 when either is missing.
    int64_t getNextTimeInval() const;
    std::size_t getSetpLength() const;
    std::size_t getPointer() const { return pointer_; }
    const std::optional<std::string>& getNextId() const { return nextId_; }
    const std::optional<std::string>& getPerId() const { return perId_; }
    bool getIsPlay() const { return playing_; }
    void setIsPlay(bool on) { playing_ = on; }
    double getSpeed() const { return speed_; }
    void setSpeed(double speed) { speed_ = speed; }
    bool getOpenCard() const { return openCard_; }
    void setOpenCard(bool on) { openCard_ = on; }
    // Marks the room of a "room.init" step as replayed.
    static void changeGameType(Json& step);
    std::optional<Json> getRoomRlue() const;

private:
    const Json* steps() const;
    const Json* stepAt(std::size_t index) const;  // 1-based

    Json recording_;
    std::optional<std::string> nextId_;
    std::optional<std::string> perId_;
    std::size_t pointer_ = 0;
    bool playing_ = false;
    double speed_ = 1;
    bool openCard_ = true;
};

}  // namespace phz
