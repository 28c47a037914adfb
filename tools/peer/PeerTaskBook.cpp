/*
 * Keeps one JSON task list per login, copied from the default list when the login is first seen,
 * and moves its tasks between not done, done and taken. Requests read the list, switch share tasks
 * or claim awards, while an ended room advances the playing tasks. request and roomEnded take the
 * mutex; tasksOf, takeAwards and claim work on the shared list and count on the caller holding it.
 */
#include "peer/PeerTaskBook.h"

#include <algorithm>
#include <set>

namespace peer {

namespace {

using Json = nlohmann::json;

constexpr int kNotDone = 0, kDone = 1, kTaken = 2;
constexpr int kShareType = 2;

Json task(int id, const char* name, int type, int target, int repetition, Json awards, Json adAwards, Json extra) {
    return {{"id", id},
            {"name", name},
            {"type", type},
            {"status", kNotDone},
            {"current", 0},
            {"target", target},
            {"repetition", repetition},
            {"completeTimes", 0},
            {"awards", awards},
            {"adAwards", adAwards},
            {"extraType", extra},
            {"jumpInfo", Json::object()}};
}

// A task the login itself completes, claimable from the start of the day.
Json loggedIn(Json task) {
    task["status"] = kDone;
    task["current"] = task["target"];
    return task;
}

// The task game tag of a wire game key (0 for a game no task names).
int tagOf(const std::string& game) {
    if (game == "phz" || game == "tosk") return 1;
    if (game == "pdk") return 2;
    if (game == "vxhzmj" || game == "vxzzmj" || game == "csmj") return 3;
    return 0;
}

// Reads the game tags at extraType["1"]["type"]. A missing entry gives an empty list, which
// roomEnded takes as "any game".
std::vector<int> group(const Json& task) {
    std::vector<int> out;
    const Json extra = task.value("extraType", Json::object());
    const Json entry = extra.is_object() ? extra.value("1", Json::object()) : Json::object();
    for (const Json& v : entry.value("type", Json::array())) {
        if (v.is_number_integer()) out.push_back(v.get<int>());
    }
    return out;
}

}  // namespace

bool PeerTaskBook::handles(const std::string& path) {
    return path == "task.getPlatformTask" || path == "task.takeAwards" || path == "task.setShareTaskStatus";
}

Json PeerTaskBook::defaultTasks() {
    const auto item = [](int id, int num) { return Json::array({{{"itemId", id}, {"num", num}}}); };
    return Json::array({
        task(1, "完成3局跑胡子", 1, 3, 1, item(0, 3000), item(0, 6000),
             {{"1", {{"type", {1}}}}, {"2", {{"type", {1}}}}}),
        task(2, "完成1局任意游戏", 3, 1, 2, item(19, 5), item(19, 10), Json::object()),
        task(3, "分享游戏下载链接", kShareType, 1, 1, item(0, 1000), item(0, 2000), {{"4", {{"type", {0}}}}}),
        task(4, "分享战绩到微信", kShareType, 1, 1, item(19, 2), item(19, 4),
             {{"1", {{"type", {1}}}}, {"4", {{"type", {2, 3}}}}, {"5", {{"type", {1}}}}}),
        loggedIn(task(5, "每日登录", 1, 1, 1,
                      Json::array({{{"itemId", 19}, {"num", 2}}, {{"itemId", 2623}, {"num", 1}}}), item(19, 4),
                      Json::object())),
    });
}

// The reference points into the map, so it may be used only while the caller holds the mutex.
// Adding another login does not move it.
Json& PeerTaskBook::tasksOf(const std::string& guid) {
    auto it = tasks_.find(guid);
    if (it == tasks_.end()) it = tasks_.emplace(guid, defaultTasks()).first;
    return it->second;
}

PeerTaskBook::Outcome PeerTaskBook::request(const std::string& guid, const std::string& path, const Json& body,
                                            const Json& bagSeed) {
    std::lock_guard lock(mutex_);
    Outcome out;
    Json& tasks = tasksOf(guid);
    if (path == "task.getPlatformTask") {
        out.body = {{"tasks", tasks}};
    } else if (path == "task.takeAwards") {
        return takeAwards(guid, body, bagSeed);
    } else if (path == "task.setShareTaskStatus") {
        // The defaults differ (-1 here, -2 for a task) so that a request without an id cannot
        // match a task without one.
        const int id = body.is_object() ? body.value("id", -1) : -1;
        const int status = body.is_object() ? body.value("status", -1) : -1;
        for (Json& t : tasks) {
            if (t.value("id", -2) != id || t.value("type", 0) != kShareType) continue;
            // Only the two switches between not done and done exist. Repeating a report changes
            // nothing, and a taken share task stays taken, so its award cannot be claimed again
            // this way.
            if (status == kDone && t["status"] == kNotDone) {
                t["current"] = t.value("current", 0) + 1;
                t["status"] = kDone;
            } else if (status == kNotDone && t["status"] == kDone) {
                t["current"] = std::max(0, t.value("current", 0) - 1);
                t["status"] = kNotDone;
            }
        }
    }
    return out;
}

Json PeerTaskBook::claim(const std::string& guid, Json& task, bool isAd, const Json& bagSeed, Json& changed) {
    const int id = task.value("id", 0);
    if (task.value("status", 0) != kDone)
        return {{"id", id}, {"status", task.value("status", 0)}, {"errMsg", "任务未完成"}};
    for (const Json& a : task.value(isAd ? "adAwards" : "awards", Json::array())) {
        const int itemId = a.value("itemId", -1);
        bag_.change(guid, itemId, a.value("num", std::int64_t{0}), bagSeed);
        changed.push_back(bag_.record(guid, itemId, bagSeed));
    }
    // A task with repetition 2 goes back to not done with current 0 after the first claim (2 > 1),
    // and becomes taken after the second (2 > 2 is false).
    const int times = task.value("completeTimes", 0) + 1;
    task["completeTimes"] = times;
    const bool more = task.value("repetition", 1) > times;
    task["status"] = more ? kNotDone : kTaken;
    if (more) task["current"] = 0;
    return {{"id", id}, {"status", task["status"]}, {"errMsg", "OK"}};
}

PeerTaskBook::Outcome PeerTaskBook::takeAwards(const std::string& guid, const Json& body, const Json& bagSeed) {
    Outcome out;
    Json& tasks = tasksOf(guid);
    Json results = Json::array();
    Json changed = Json::array();
    // Anything but a list under "request" counts as no list, and then the plain awards of each
    // finished task are claimed, not the video awards.
    const Json claims = body.is_object() ? body.value("request", Json()) : Json();
    if (claims.is_array()) {
        for (const Json& cl : claims) {
            const int id = cl.is_object() ? cl.value("id", -1) : -1;
            auto t = std::find_if(tasks.begin(), tasks.end(), [id](const Json& x) { return x.value("id", -2) == id; });
            if (t == tasks.end()) {
                results.push_back({{"id", id}, {"status", 0}, {"errMsg", "没有该任务"}});
                continue;
            }
            // `cl` is an object here: any other kind gave id -1, which no default task has.
            results.push_back(claim(guid, *t, cl.value("isAd", false), bagSeed, changed));
        }
    } else {
        // No list: every finished task.
        for (Json& t : tasks) {
            if (t.value("status", 0) == kDone) results.push_back(claim(guid, t, false, bagSeed, changed));
        }
    }
    out.body = {{"awardResult", results}};
    // One record is added per award, so an item won by two claims is listed twice. A request that
    // credited nothing sends no push.
    if (!changed.empty()) out.pushes.push_back({guid, "item.flushUserItems", {{"itemList", changed}}});
    return out;
}

void PeerTaskBook::roomEnded(const std::string& guid, const std::string& gameKey, int rounds) {
    std::lock_guard lock(mutex_);
    const int tag = tagOf(gameKey);
    for (Json& t : tasksOf(guid)) {
        // Share tasks move only through task.setShareTaskStatus. Done and taken tasks are skipped,
        // so rounds beyond the target are not carried into a later repetition.
        if (t.value("type", 0) == kShareType || t.value("status", 0) != kNotDone) continue;
        const std::vector<int> g = group(t);
        // A 0 in the group admits any game. A game without a tag of its own fits only such a group
        // or an empty one.
        const bool fits = g.empty() || std::find(g.begin(), g.end(), 0) != g.end() ||
                          (tag != 0 && std::find(g.begin(), g.end(), tag) != g.end());
        if (!fits) continue;
        // A room that ended with no round still counts as one. With target 3, two rooms of 2
        // rounds give 2, then 4: the task is done, and current is not cut back to 3.
        const int current = t.value("current", 0) + std::max(rounds, 1);
        t["current"] = current;
        if (current >= t.value("target", 1)) t["status"] = kDone;
    }
}

}  // namespace peer
