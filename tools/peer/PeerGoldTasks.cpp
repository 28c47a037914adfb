/*
 * Copies configured tasks into a list with done set to false, and at a round's end sets done on
 * those whose targets are all met. Tasks already done are passed over, so later rounds do not take
 * the mark back.
 */
#include "peer/PeerGoldTasks.h"

namespace peer {

Json PeerGoldTasks::start(const Json& tasks) {
    if (!tasks.is_array()) return nullptr;
    Json out = Json::array();
    for (const Json& t : tasks) {
        if (!t.is_object()) continue;
        Json task = t;
        task["done"] = false;
        out.push_back(std::move(task));
    }
    return out;
}

bool PeerGoldTasks::met(const Json& targets, const PeerRoom& room, const PeerPlayer& player) {
    if (!targets.is_array() || targets.empty()) return false;
    for (const Json& target : targets) {
        if (!target.is_object()) return false;
        const std::string type = target.value("type", std::string());
        const int count = target.value("count", 1);
        // An unknown type gives -1, which is below a count of 0 or more and leaves the task unmet.
        // Wins add up both counters: 2 and 1 reach a count of 3.
        const int reached = type == "wins" ? player.wins + player.selfDrawnWins : type == "rounds" ? room.round : -1;
        if (reached < count) return false;
    }
    return true;
}

void PeerGoldTasks::roundEnded(PeerRoom& room) {
    for (auto& [guid, player] : room.players) {
        if (!player.tasks.is_array()) continue;
        for (Json& task : player.tasks)
            if (!task.value("done", false) && met(task.value("targets", Json()), room, player)) task["done"] = true;
    }
}

}  // namespace peer
