/*
 * Steps through a recorded round: the constructor takes the recording and the neighbouring ids out
 * of the event, nextSetp moves the pointer on, and getNextTimeInval measures the gap after it. The
 * pointer counts steps from 1, so 0 means that nothing has been played yet. Reads of the step list
 * go through steps and stepAt, which answer null for a wrong shape.
 */
#include "phz/rules/model/PHZReplayData.h"

#include "record/Record.h"

namespace phz {
namespace {

// A neighbour's replay code; an empty one names none.
std::optional<std::string> replayId(const nlohmann::json& event, const char* key) {
    std::string id = Record::id(event, key);
    if (id.empty()) return std::nullopt;
    return id;
}

}  // namespace

PHZReplayData::PHZReplayData(const Json& event)
    : recording_(Record::field(event, "data")),
      nextId_(replayId(event, "nextReplay")),
      perId_(replayId(event, "preReplay")) {}

const nlohmann::json* PHZReplayData::steps() const {
    if (!recording_.is_object()) return nullptr;
    auto it = recording_.find("data");
    return it != recording_.end() && it->is_array() ? &*it : nullptr;
}

std::size_t PHZReplayData::getSetpLength() const {
    const Json* list = steps();
    return list ? list->size() : 0;
}

const nlohmann::json* PHZReplayData::stepAt(std::size_t index) const {
    const Json* list = steps();
    // Index 0 has to be refused here, because index - 1 would wrap round to a huge unsigned
    // number.
    if (!list || index == 0 || index > list->size()) return nullptr;
    const Json& step = (*list)[index - 1];
    return step.is_object() ? &step : nullptr;
}

std::optional<nlohmann::json> PHZReplayData::nextSetp() {
    if (!steps()) return std::nullopt;
    // At the end the pointer stays, so with three steps the calls visit 1, 2, 3, 3. A malformed
    // step still advances it, hence an empty answer does not mean the end.
    if (pointer_ < getSetpLength()) ++pointer_;
    const Json* step = stepAt(pointer_);
    return step ? std::optional<Json>(*step) : std::nullopt;
}

int64_t PHZReplayData::getNextTimeInval() const {
    const Json* now = stepAt(pointer_);
    const Json* next = stepAt(pointer_ + 1);
    if (!now || !next) return 0;
    const auto time = [](const Json& step) { return Record::toInt64(Record::field(step, "time")); };
    const auto a = time(*now), b = time(*next);
    // Times that run backwards give no negative wait: 5000 then 5800 answers 800, 5000 then 4200
    // answers 0.
    return a && b && *b > *a ? *b - *a : 0;
}

void PHZReplayData::changeGameType(Json& step) {
    if (Record::text(step, "path") != "room.init") return;
    auto data = step.find("data");
    if (data == step.end() || !data->is_object()) return;
    Json& room = data->contains("room") && (*data)["room"].is_object() ? (*data)["room"] : *data;
    room["_replayTag"] = true;
}

std::optional<nlohmann::json> PHZReplayData::getRoomRlue() const {
    const Json* first = stepAt(1);
    if (!first) return std::nullopt;
    auto data = first->find("data");
    if (data == first->end() || !data->is_object()) return std::nullopt;
    auto room = data->find("room");
    if (room == data->end() || !room->is_object()) return std::nullopt;
    return *room;
}

}  // namespace phz
