#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/util/Service.h"
#include "lobby/model/RoomRecordData.h"
#include "lobby/model/RoomRoundData.h"

namespace eng {
class Director;
}
class RoomRecordData;

// The lobby's side of finished private rooms: asks the server for the player's records of one
// day (filtered by game, players, room code or replay code), pages them thirty at a time into
// the record list and the playback list, and hands the replay of a round to the game with the
// codes of its neighbouring rounds. One per director (getInstance), main thread only.
//
// A query is the record the lists build: {selTimeObj {year, month, day}, selShowType {name,
// games}, selUids [guid], selNickNames [text], selRoomCode, selReplayCode}; the last four may
// be absent. Each reply is filed under the kind of the request it answers, found by its
// request id; a reply that answers no request of ours (or one of a query given up since) is
// dropped, so a late reply of one list never lands in the other.
class LobbyRecordController : public Service<LobbyRecordController> {
public:
    static constexpr const char* RECORD_PANEL = "lobby.views.panel.roomRecord.RoomRecordPanel";
    static constexpr const char* PLAYBACK_PANEL = "lobby.views.panel.playBack.PlaybackPanel";
    static constexpr const char* RECORD_PANEL_NAME = "RoomRecordPanel";
    static constexpr const char* PLAYBACK_PANEL_NAME = "PlaybackPanel";
    static constexpr const char* TAG_REPLAY = "LobbyRecordController_REPLAY";
    static constexpr const char* ALL_RECEIVED_TEXT = "已搜索到了符合条件的所有战绩";
    static constexpr const char* EMPTY_CODE_TEXT = "回放码为空";
    static constexpr const char* NOT_FOUND_TEXT = "没有找到该牌局，请检查回放码是否正确";
    // The record and playback lists offer today and the 30 days before it.
    static constexpr int LIMIT_DAYS = 30;
    static constexpr int PAGE_SIZE = 30;

    struct QUREY_TYPE {
        static constexpr int RESULT = 1;    // the record list
        static constexpr int PLAYBACK = 2;  // the playback list
    };

    using RecordPtr = std::shared_ptr<const RoomRecordData>;
    // A round keeps the record that owns it alive.
    using RoundPtr = std::shared_ptr<const RoomRoundData>;
    using RoundList = std::vector<RoundPtr>;

    // What the record list panel offers the controller: a redraw from getRecordList.
    class RecordListView {
    public:
        virtual ~RecordListView() = default;
        virtual void updateRecordList() = 0;
    };
    // What the playback list panel offers: the rounds to show. It may be called before the
    // panel's own load has run; the panel then shows the rounds once it has.
    class PlaybackListView {
    public:
        virtual ~PlaybackListView() = default;
        virtual void updateList(const RoundList& rounds) = 0;
    };

    // The game filters in order, the first the default: {name, games [game key]}.
    static const Json& SHOW_TYPE();

    explicit LobbyRecordController(eng::Director& director);
    ~LobbyRecordController();
    LobbyRecordController(const LobbyRecordController&) = delete;
    LobbyRecordController& operator=(const LobbyRecordController&) = delete;

    // The default query: today, all games.
    static Json defaultQuery();
    static bool isSameQueryMode(const Json& a, const Json& b);
    // The body of `room_getRecords` for one page of the query.
    static Json recordsRequest(const Json& query, int skip);

    void openLobbyRecord();
    // Sends the next page of the query (the first when it differs from the stored one). With
    // everything received nothing goes out: a toast says so unless `quiet`.
    void sendGetLobbyRecord(const Json& query, int kind = QUREY_TYPE::RESULT, bool quiet = false);
    void processLobbyRecord(const Json& reply, const std::string& requestId);
    const std::vector<RecordPtr>& getRecordList() const { return pages_[QUREY_TYPE::RESULT].records; }
    const RoundList& getPlaybackList() const { return pages_[QUREY_TYPE::PLAYBACK].rounds; }
    void resetResultQueryMode();
    void updateRecordPanel();
    void updatePlayBackPanel(const RoundList& rounds);
    void openPlaybackPanel(RoundList rounds);
    void openPlaybackPanel(const RecordPtr& record);
    void checkOpenViews();

    void sendReplayGame(const Json& replayId, const Json& record = nullptr);
    void processReplayGame(const Json& reply);

    // What the lists and replays are built from, for the panels and the tests.
    const std::optional<Json>& storedQuery(int kind) const { return pages_[index(kind)].query; }
    int getCount(int kind) const { return pages_[index(kind)].curGetCount; }
    std::optional<int64_t> getTotalCount(int kind) const { return pages_[index(kind)].curTotalCount; }
    const RoundPtr& currentReplayRound() const { return replayRound_; }

private:
    struct PageState {
        std::optional<Json> query;
        std::vector<RecordPtr> records;
        RoundList rounds;
        std::map<std::string, RoundPtr> maps;
        int curGetCount = 0;
        std::optional<int64_t> curTotalCount;
    };

    static int index(int kind) { return kind == QUREY_TYPE::PLAYBACK ? QUREY_TYPE::PLAYBACK : QUREY_TYPE::RESULT; }
    void note(const std::string& operation);
    void resetPage(int kind);
    void fileRecords(int kind, const Json& reply);
    RoundPtr findIndexedRound(const Json& replayId) const;
    void handOverReplay(const Json& reply);

    // Indexed by kind: [RESULT] and [PLAYBACK]; [0] is unused.
    PageState pages_[3];
    // The kind of the most recent sendGetLobbyRecord call.
    int curKind_ = QUREY_TYPE::RESULT;
    // Requests out, by request id: the kind each one was sent for.
    std::map<std::string, int> pending_;
    bool openPending_ = false;
    RoundPtr replayRound_;
    RecordPtr replayRecord_;
};
