/*
 * Fetches room records page by page and hands replays over to the game. There are two page states,
 * one for the result list and one for the playback list, each with its own query, counts and
 * records. The request id stored in pending_ leads a reply back to the page that asked for it.
 * Filed rounds are indexed by replay code, so that a replay request can find its round and offer
 * the neighbouring ones. The replay itself leaves by event.
 */
#include "lobby/controller/LobbyRecordController.h"

#include <algorithm>
#include <stdexcept>

#include "common/views/DisplayUtils.h"
#include "config/CoreEventDefines.h"
#include "core/debug/LogManager.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "core/util/TimeUtils.h"
#include "core/view/BasePanel.h"
#include "core/view/BaseScene.h"
#include "engine/core/Director.h"
#include "names/LobbyEnums.h"
#include "phz/round/constant/EventIndex.h"
#include "record/Record.h"

namespace {

void log(const std::string& text) {
    if (LogManager* logs = LogManager::getInstance()) logs->log(text);
}

// The loaded, open panel of that class, unless it is closing.
BasePanel* loadedPanel(const std::string& clsName) {
    BasePanel* panel = PanelManager::getInstance().getPanel(clsName);
    return panel && !panel->isClosing() && panel->isActive() ? panel : nullptr;
}

// A list of texts compared without order.
bool sameSet(const Json& a, const Json& b) {
    if (!a.is_array() || !b.is_array()) return a == b;
    // Both lists are sorted before the comparison, so ["b","a"] equals ["a","b"]. Duplicates are
    // kept, so ["a","a"] differs from ["a"].
    std::vector<std::string> x, y;
    for (const Json& v : a) x.push_back(Record::asId(v));
    for (const Json& v : b) y.push_back(Record::asId(v));
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    return x == y;
}

// Present in both and equal, or absent from both.
bool sameOptional(const Json& a, const Json& b, bool (*equal)(const Json&, const Json&)) {
    // Null counts as absent: null against a value differs, and null against null matches without
    // calling `equal`.
    const bool hasA = !a.is_null();
    const bool hasB = !b.is_null();
    if (hasA != hasB) return false;
    return !hasA || equal(a, b);
}

bool sameText(const Json& a, const Json& b) {
    return Record::asId(a) == Record::asId(b);
}

bool sameGames(const Json& a, const Json& b) {
    const Json& ga = Record::field(a, "games");
    const Json& gb = Record::field(b, "games");
    if (!ga.is_array() || !gb.is_array()) return ga == gb;
    if (ga.size() != gb.size()) return false;
    // With equal sizes it is enough to find each game of one list in the other, provided that no
    // list names a game twice, as in SHOW_TYPE.
    for (const Json& g : ga) {
        if (std::find(gb.begin(), gb.end(), g) == gb.end()) return false;
    }
    return true;
}

// The step of a replay log that names the room's configuration: a step's `data`, unwrapped
// once more when it has its own `data`, then its `room` when it has one.
std::string replayGame(const Json& steps) {
    if (!steps.is_array()) return "";
    for (const Json& step : steps) {
        // The pointer only moves deeper into the given steps and copies nothing. A step
        // {"data":{"data":{"room":{"config":{"game":"phz"}}}}} gives "phz". The first step with a
        // configuration object decides, even if its game is empty.
        const Json* body = &Record::field(step, "data");
        if (body->is_object() && body->contains("data")) body = &(*body)["data"];
        if (body->is_object() && body->contains("room")) body = &(*body)["room"];
        const Json& config = Record::field(*body, "config");
        if (config.is_object()) return Record::text(config, "game");
    }
    return "";
}

bool isEmptyData(const Json& data) {
    // A number or a boolean counts as data, even 0 or false.
    return data.is_null() || ((data.is_array() || data.is_object() || data.is_string()) && data.empty());
}

}  // namespace

const Json& LobbyRecordController::SHOW_TYPE() {
    // Built once, at the first call. The entry for all games must stay first, because defaultQuery
    // takes element 0 as its filter.
    static const Json types = Json::array({
        {{"name", "所有战绩"}, {"games", {"tosk", "phz", "pdk", "vxhzmj", "vxzzmj", "csmj", "xq"}}},
        {{"name", "跑胡子"}, {"games", {"phz", "tosk"}}},
        {{"name", "跑得快"}, {"games", {"pdk"}}},
        {{"name", "红中麻将"}, {"games", {"vxhzmj"}}},
        {{"name", "转转麻将"}, {"games", {"vxzzmj"}}},
        {{"name", "象棋"}, {"games", {"xq"}}},
    });
    return types;
}

LobbyRecordController::LobbyRecordController(eng::Director& director) : Service(director) {}

LobbyRecordController::~LobbyRecordController() {
    // The listener set by handOverReplay may still be waiting for a scene to enter.
    EventUtils::removeAllListeners(TAG_REPLAY);
}

void LobbyRecordController::note(const std::string& operation) {
    log("LobbyRecordController." + operation);
}

// ---- queries ----

Json LobbyRecordController::defaultQuery() {
    // The day is the server's, so a wrong device clock does not shift the default query.
    const DateTable today = TimeUtils::getServerTimeObj();
    return {{"selTimeObj", {{"year", today.year}, {"month", today.month}, {"day", today.day}}},
            {"selShowType", SHOW_TYPE()[0]}};
}

bool LobbyRecordController::isSameQueryMode(const Json& a, const Json& b) {
    const Json& ta = Record::field(a, "selTimeObj");
    const Json& tb = Record::field(b, "selTimeObj");
    for (const char* key : {"year", "month", "day"}) {
        if (Record::integer(ta, key) != Record::integer(tb, key)) return false;
    }
    if (!sameGames(Record::field(a, "selShowType"), Record::field(b, "selShowType"))) return false;
    if (!sameOptional(Record::field(a, "selUids"), Record::field(b, "selUids"), sameSet)) return false;
    if (!sameOptional(Record::field(a, "selNickNames"), Record::field(b, "selNickNames"), sameSet)) return false;
    if (!sameOptional(Record::field(a, "selRoomCode"), Record::field(b, "selRoomCode"), sameText)) return false;
    return sameOptional(Record::field(a, "selReplayCode"), Record::field(b, "selReplayCode"), sameText);
}

Json LobbyRecordController::recordsRequest(const Json& query, int skip) {
    const Json& day = Record::field(query, "selTimeObj");
    const int y = Record::integer(day, "year", 1970);
    const int m = Record::integer(day, "month", 1);
    const int d = Record::integer(day, "day", 1);
    // `skip` is the number of records received so far, so each request continues where the last
    // one ended. The day's first and last Unix seconds are sent as milliseconds: 86400 becomes
    // 86400000. A query without a date falls back to 1 January 1970.
    Json body = {{"configType", 0},
                 {"roomType", LobbyEnums::RoomType::PRIVATE},
                 {"games", Record::list(Record::field(query, "selShowType"), "games")},
                 {"skip", skip},
                 {"count", PAGE_SIZE},
                 {"startTime", TimeUtils::getDayStartUnixTime(y, m, d) * 1000},
                 {"endTime", TimeUtils::getDayLastUnixTime(y, m, d) * 1000}};
    // Each pair maps a query's name to the request's name. A filter the query lacks is left out of
    // the body rather than sent empty.
    const std::pair<const char*, const char*> optional[] = {
        {"selUids", "guids"}, {"selNickNames", "nicknames"}, {"selReplayCode", "replayId"}, {"selRoomCode", "code"}};
    for (const auto& [from, to] : optional) {
        if (const Json* value = Record::find(query, from)) body[to] = *value;
    }
    return body;
}

void LobbyRecordController::openLobbyRecord() {
    note("openLobbyRecord");
    // The panel is not created here. The flag makes checkOpenViews create it after the next record
    // reply, so that it opens with the first page filed.
    openPending_ = true;
    sendGetLobbyRecord(defaultQuery(), QUREY_TYPE::RESULT);
}

void LobbyRecordController::resetPage(int kind) {
    PageState& page = pages_[kind];
    // Rounds handed to a panel share ownership of their record, so they outlive this clearing. The
    // query is left for the caller to set.
    page.records.clear();
    page.rounds.clear();
    page.maps.clear();
    page.curGetCount = 0;
    page.curTotalCount.reset();
    // Replies to the query given up are no longer wanted.
    std::erase_if(pending_, [kind](const auto& entry) { return entry.second == kind; });
}

void LobbyRecordController::sendGetLobbyRecord(const Json& query, int kind, bool quiet) {
    kind = index(kind);
    curKind_ = kind;
    PageState& page = pages_[kind];
    // The same query goes on with its next page. A changed one drops what was received and starts
    // again from the first record.
    if (!page.query || !isSameQueryMode(*page.query, query)) {
        resetPage(kind);
        page.query = query;
    }
    // The total is unknown until the first reply, so a new query is sent in any case. With 25
    // records and pages of 10, for example, the count goes 10, 20, 25 and the fourth call stops
    // here. A total of 0 stops the second call.
    if (page.curTotalCount && *page.curTotalCount == page.curGetCount) {
        if (!quiet) DisplayUtils::showToast(ALL_RECEIVED_TEXT);
        return;
    }
    DisplayUtils::showLoading();
    const std::optional<int64_t> id = MessageCenter::getInstance().sendTrackedMsg(
        &GrpcDefines::room_getRecords, recordsRequest(*page.query, page.curGetCount));
    // The id is stored as text because the reply handler receives it as text.
    if (id) pending_[std::to_string(*id)] = kind;
}

void LobbyRecordController::processLobbyRecord(const Json& reply, const std::string& requestId) {
    note("processLobbyRecord");
    DisplayUtils::hideLoading();
    const auto asked = pending_.find(requestId);
    // resetPage removes the ids of a query given up, so its late replies end here instead of
    // mixing with the new query's records.
    if (asked == pending_.end()) {
        log("LobbyRecordController: a record reply that answers no request of ours is dropped");
    } else {
        // The kind is copied out first, since erasing the entry invalidates the iterator.
        const int kind = asked->second;
        pending_.erase(asked);
        fileRecords(kind, reply);
    }
    checkOpenViews();
}

void LobbyRecordController::fileRecords(int kind, const Json& reply) {
    PageState& page = pages_[kind];
    // A playback query for one replay code wants only that round, although the record that comes
    // back may hold others. For the result list this stays null and nothing is filtered.
    const Json wanted =
        kind == QUREY_TYPE::PLAYBACK && page.query ? Record::field(*page.query, "selReplayCode") : Json();
    int received = 0;
    const auto list = reply.is_object() ? reply.find("records") : reply.end();
    if (reply.is_object() && list != reply.end() && list->is_array()) {
        // One copy of the page; each record and round shares its part.
        auto pageRecords = std::make_shared<const Json>(*list);
        for (const Json& raw : *pageRecords) {
            // The pointer refers to one element but shares ownership of the whole page, so the
            // page lives as long as one of its records does.
            auto record = std::make_shared<const RoomRecordData>(std::shared_ptr<const Json>(pageRecords, &raw));
            // Records are counted, not rounds, and before the filter below, because `skip` must
            // match the number of records the server has sent.
            ++received;
            for (const auto& round : record->getRounds()) {
                const std::string code = Record::asId(round->getReplayId());
                if (kind == QUREY_TYPE::PLAYBACK && !wanted.is_null() && code != Record::asId(wanted)) continue;
                // The same sharing one level down: a round keeps its record alive, and through it
                // the page.
                RoundPtr shared(record, round.get());
                if (kind == QUREY_TYPE::PLAYBACK) page.rounds.push_back(shared);
                // Both kinds fill the index that findIndexedRound searches. When a code comes
                // twice, the later round replaces the earlier one.
                page.maps[code] = shared;
            }
            page.records.push_back(std::move(record));
        }
    }
    page.curGetCount += received;
    page.curTotalCount = Record::int64(reply, "totalCount");
    if (kind == QUREY_TYPE::RESULT) {
        updateRecordPanel();
    } else {
        // The panel gets the rounds of all pages received so far, not just those of this reply.
        updatePlayBackPanel(page.rounds);
    }
}

void LobbyRecordController::resetResultQueryMode() {
    PageState& page = pages_[QUREY_TYPE::RESULT];
    // With no query held, the next send counts as a new query, so resetPage runs and the list is
    // fetched again from its first page. The records stay until then.
    page.query.reset();
    page.curTotalCount.reset();
}

void LobbyRecordController::updateRecordPanel() {
    // A missing panel and one of another type both give null. Nothing is drawn then, but the
    // records remain in the page state.
    if (auto* view = dynamic_cast<RecordListView*>(loadedPanel(RECORD_PANEL_NAME))) view->updateRecordList();
}

void LobbyRecordController::updatePlayBackPanel(const RoundList& rounds) {
    if (auto* view = dynamic_cast<PlaybackListView*>(loadedPanel(PLAYBACK_PANEL_NAME))) view->updateList(rounds);
}

void LobbyRecordController::openPlaybackPanel(RoundList rounds) {
    note("openPlaybackPanel");
    const std::optional<Json>& result = pages_[QUREY_TYPE::RESULT].query;
    // The playback page takes over the result list's query, or today's default when there is none,
    // and the panel is given the same one.
    pages_[QUREY_TYPE::PLAYBACK].query = result ? *result : defaultQuery();
    PanelManager::getInstance().createPanel(
        PLAYBACK_PANEL,
        [rounds = std::move(rounds)](BasePanel& panel) {
            if (auto* view = dynamic_cast<PlaybackListView*>(&panel)) view->updateList(rounds);
        },
        true, false, *pages_[QUREY_TYPE::PLAYBACK].query);
}

void LobbyRecordController::checkOpenViews() {
    if (!openPending_) return;
    // Cleared first, so one openLobbyRecord opens one panel and the replies for later pages do not
    // open it again.
    openPending_ = false;
    const std::optional<Json>& query = pages_[QUREY_TYPE::RESULT].query;
    PanelManager::getInstance().createPanel(RECORD_PANEL, {}, true, false, query ? *query : defaultQuery());
}

// ---- replays ----

LobbyRecordController::RoundPtr LobbyRecordController::findIndexedRound(const Json& replayId) const {
    const std::string code = Record::asId(replayId);
    // The result list is searched before the playback list, and the record kept from an earlier
    // replay request comes last. Null means the round is unknown; the replay then still plays, but
    // without neighbours.
    for (int kind : {QUREY_TYPE::RESULT, QUREY_TYPE::PLAYBACK}) {
        const auto& maps = pages_[kind].maps;
        if (auto it = maps.find(code); it != maps.end()) return it->second;
    }
    if (replayRecord_) {
        if (const RoomRoundData* round = replayRecord_->getRoundById(replayId)) return RoundPtr(replayRecord_, round);
    }
    return nullptr;
}

void LobbyRecordController::sendReplayGame(const Json& replayId, const Json& record) {
    note("sendReplayGame");
    // Checked before the loading mask goes up, since no reply would come to take it down.
    if (Record::asId(replayId).empty()) {
        DisplayUtils::showToast(EMPTY_CODE_TEXT);
        return;
    }
    DisplayUtils::showLoading();
    MessageCenter& messages = MessageCenter::getInstance();
    // A round's whole log is long; it stays out of the message log.
    messages.filterMsg(&GrpcDefines::room_getReplay);
    messages.sendMsg(&GrpcDefines::room_getReplay, {{"replayId", replayId}});
    if (record.is_object()) {
        replayRecord_ = std::make_shared<const RoomRecordData>(record);
        const RoomRoundData* round = replayRecord_->getRoundById(replayId);
        // When a record is given, only that record is searched. If it lacks the round, the result
        // is null and the index is not consulted.
        replayRound_ = round ? RoundPtr(replayRecord_, round) : nullptr;
    } else {
        replayRound_ = findIndexedRound(replayId);
    }
}

void LobbyRecordController::processReplayGame(const Json& reply) {
    note("processReplayGame");
    if (Record::integer(reply, "statusCode") != 0) {
        // A status 1000 with an error text has been shown by the message layer already.
        DisplayUtils::hideLoading();
        return;
    }
    handOverReplay(reply);
    // Released only after the hand-over, which reads the round to find its neighbours.
    replayRound_.reset();
}

void LobbyRecordController::handOverReplay(const Json& reply) {
    const Json& data = Record::field(reply, "data");
    if (isEmptyData(data)) {
        DisplayUtils::hideLoading();
        DisplayUtils::showToast(NOT_FOUND_TEXT);
        return;
    }
    const std::string game = replayGame(data);
    // A log in which no configuration is found gives an empty name and ends here too.
    if (game != LobbyEnums::GameAppType::PHZ && game != LobbyEnums::GameAppType::TOSK) {
        // No other game has a replay in this client.
        DisplayUtils::hideLoading();
        return;
    }
    Json event = {{"data", reply}};
    if (replayRound_ && replayRound_->getRecord()) {
        const auto& rounds = replayRound_->getRecord()->getRounds();
        // Index r is therefore the next round and r - 2 the previous one. With three rounds and r
        // = 2, nextReplay is rounds[2] and preReplay is rounds[0]. With r = 1 there is no previous
        // round, and with r = 3 no next one.
        const int r = replayRound_->getRound();
        // Positions count from 1 in the record's round list.
        if (r >= 0 && static_cast<std::size_t>(r) < rounds.size()) event["nextReplay"] = rounds[r]->getReplayId();
        if (r - 1 >= 1 && static_cast<std::size_t>(r - 1) <= rounds.size())
            event["preReplay"] = rounds[r - 2]->getReplayId();
    }
    BaseScene* scene = SceneManager::getInstance().getRunScene();
    if (scene && scene->getClsName() == "LobbyScene") {
        // The lobby's panels come back when the player returns from the replay; the mask stays
        // until the replay's scene is on screen.
        PanelManager::getInstance().backUpPanelStack();
        // If an earlier hand-over is still waiting for its scene, its listener goes first, so that
        // only one is left.
        EventUtils::removeAllListeners(TAG_REPLAY);
        // This must be in place before the replay event below is dispatched, or a scene entered
        // during that dispatch would be missed and the mask would stay.
        EventUtils::registeEventListener(TAG_REPLAY, CORE_SCENE_ENTER, [](Json&) {
            DisplayUtils::hideLoading();
            EventUtils::removeAllListeners(TAG_REPLAY);
        });
    } else {
        DisplayUtils::hideLoading();
    }
    // Sent last, when the panels are backed up and the mask is dealt with, because the event moves
    // the neighbours and the whole reply out to the replay.
    EventUtils::dispatchEvent(phz::eventIdx::PHZ_EVENT_REPLAY, std::move(event));
}

// A record row's "牌局回放": the record's rounds, each keeping the record alive.
void LobbyRecordController::openPlaybackPanel(const RecordPtr& record) {
    if (!record) return;
    RoundList rounds;
    // A record without rounds still opens the panel, with an empty list.
    for (const auto& round : record->getRounds()) rounds.push_back(RoundPtr(record, round.get()));
    openPlaybackPanel(std::move(rounds));
}
