#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/util/Service.h"
#include "engine/core/ActionHandle.h"
#include "engine/core/NodeRef.h"
#include "match/model/timer/TimerMatchLobbyData.h"
#include "match/model/timer/TimerMatchRoomData.h"

namespace eng {
class Director;
}

// The timed matches: scheduled runs with a sign-up, rounds of tables, promotion, elimination,
// revival and a final record. It fetches a game's hall and the rooms of its matches, keeps the
// rooms by `matchRoomId` and by `matchRoomDataId`, refreshes them every 60 s while the hall is
// open, and sends the sign-up, quit, props and revive requests. For the run of a match it turns
// the server's notices and the room pushes into the notice, matching, result and record screens,
// holds every result while the player sits at a timed table until the table's final result is
// done, checks once after each login whether the player is inside a running match, and answers
// the table's round tip and desk line.
//
// The screens are panels under "match.views.panel.timer.", asked for by module path with their
// arguments; a screen that stays open takes its updates through TimerPanelUpdates. One per
// director (a second refuses with "singleton mode"), main thread only.
class TimerMatchController : public Service<TimerMatchController> {
public:
    static constexpr const char* TAG = "TimerMatchController";
    static constexpr const char* PANEL_ROOT = "match.views.panel.timer.";
    static constexpr float HALL_REFRESH_SECONDS = 60;
    static constexpr float DESK_RETRY_SECONDS = 1;
    static constexpr int DESK_RETRIES = 4;
    static constexpr const char* NO_EVENT_TEXT = "当前没有活动";
    static constexpr const char* FETCH_FAILED_TEXT = "请求比赛信息失败";
    static constexpr const char* CANCEL_TEXT =
        "很遗憾，参赛人数不足，比赛已取消。\n您的报名费已通过邮件退还，请注意查收哦。";

    // How a banner's link opens.
    enum AdType { RnBrowser = 1, NormalBrowser = 2 };

    using Callback = std::function<void(const Json& reply)>;
    using RoomCallback = std::function<void(TimerMatchRoomData* room)>;
    using RoomPtr = std::shared_ptr<TimerMatchRoomData>;

    explicit TimerMatchController(eng::Director& director);
    ~TimerMatchController();

    // The hall key of a client game id; nothing for a game without a hall.
    static std::optional<std::string> hallKeyOf(int gameId);
    // The awards of a table or a record merged by kind and item, rank awards first.
    static Json initRecordReward(const Json& awards);

    // --- halls, rooms and requests ---
    void requestEnterTimer(std::optional<int> gameId);
    void sendGetTimerInfo(const std::optional<std::string>& hall, std::function<void()> callback = {});
    void openTimerLobbyPanel();
    void startScheduler();
    // The reply's rooms move into the cache; the callback sees the rest of the reply (its status).
    void getUpdateMatchInfos(const std::vector<std::string>& matchRoomIds, Callback callback = {});
    void getUpdateMatchInfo(const std::string& matchRoomDataId, Callback callback = {});
    // Kept by value: a list handed over with std::move goes into the cache without a copy.
    void updateMatchInfo(Json rooms, std::function<void()> callback = {});
    TimerMatchRoomData* getMatchInfoById(const std::optional<std::string>& matchRoomId,
                                         const std::optional<std::string>& matchRoomDataId) const;
    void checkRoomData(const std::optional<std::string>& matchRoomId, const std::optional<std::string>& matchRoomDataId,
                       RoomCallback callback);
    void getSignUpInfo(const std::optional<std::string>& matchRoomId, const std::optional<std::string>& matchRoomDataId,
                       RoomCallback callback = {});
    void openSignUpPanel(const TimerMatchRoomData& room);
    void requestBackTimer(const std::optional<std::string>& gameKey, const std::optional<std::string>& matchRoomDataId);
    // A room without sign-up fees is signed up for without a `feeId`.
    void requestSignUp(const std::optional<std::string>& feeId, Callback callback);
    void requestQuitMatch(const std::optional<std::string>& matchRoomId,
                          const std::optional<std::string>& matchRoomDataId, Callback callback);
    void requestPlayerProps(const std::string& matchRoomDataId, std::optional<std::vector<std::string>> props,
                            Callback callback = {});
    void requestAvoidRelegation(const std::string& matchRoomDataId, Callback callback);
    void jumpToAdsTarget(const TimerMatchLobbyData* item);

    // --- the run of a match ---
    void showTimerMatchNotice(const Json& notice);
    void showMatchingAnimation(const Json& notice);
    // Shows a result on its screen, or holds it while the player sits at a table.
    void switchPanel(std::optional<Json> state);
    void showResultPanel(const Json& state);
    void showRecordPanel(const Json& input);
    void processFinishInfo(const Json& data, std::function<void()> callback = {});
    void processRoomInit(const Json& push);
    void processRoomSync(const Json& room);
    void processRoomFinish(const Json& push, bool fromComeback = false);
    void checkIsTimerMatch();
    void showStartAnimation(const std::string& matchRoomDataId, std::function<void()> callback = {});
    void getDeskInfo(const std::string& matchRoomDataId, std::function<void(const Json& desk)> callback,
                     bool isRetry = false);
    void closeTimerAllPanel();
    void closeFreePanel();

    // For the screens and tests.
    const std::string& getCurHall() const { return curHall_; }
    int getCurGameId() const { return curGameId_; }
    const TimerMatchLobbyData* getHall(const std::string& hall) const;
    const std::vector<std::string>& getHallRoomIds(const std::string& hall) const;
    TimerMatchRoomData* getCurSignUpRoom() const { return curSignUpRoom_.get(); }
    const std::optional<Json>& getCurResultData() const { return curResultData_; }
    bool isShowResultPanel() const { return isShowResultPanel_; }
    bool isHallRefreshing() const { return hallRefresh_.has_value(); }
    bool hasFreeNotice() const { return static_cast<bool>(freeNoticeNode_); }
    int getDeskRetryCount() const { return deskRetryCount_; }

private:
    void onHallReply(const Json& reply, const std::function<void()>& callback);
    void refreshHall();
    void openPanel(const std::string& name, const Json& args) const;
    bool panelOpen(const char* cls) const;
    // Runs the request with the current user's id; nothing while nobody is logged in.
    bool withUser(const std::function<void(const std::string& guid)>& send) const;
    static void alertFailure(const Json& reply, const char* prefix, const char* bare);
    void onSignUpReply(const Json& reply, const Callback& callback);
    void preMatchNotice(const Json& notice);
    void matchingNotice(const Json& notice);
    void awaitNotice(const Json& notice);
    void cancelNotice(const Json& notice);
    // The result state of a finished table or an await notice.
    Json resultState(const TimerMatchRoomData& room, int state, const Json& fields) const;
    void enterTimedRoom(const Json& room);
    void onComeback(const Json& reply, bool recordWasOpen);
    void startDeskScheduler(const std::string& matchRoomDataId, std::function<void(const Json&)> callback);
    void onLogin();

    eng::Director& director_;
    std::string curHall_ = "phz";
    int curGameId_;
    std::map<std::string, std::unique_ptr<TimerMatchLobbyData>> hallDataMap_;
    std::map<std::string, TimerMatchLobbyData::ItemMap> hallItemMap_;
    std::map<std::string, std::vector<std::string>> hallRoomIdMap_;
    std::map<std::string, RoomPtr> matchRoomMap_;
    std::map<std::string, RoomPtr> matchRoomDataMap_;
    RoomPtr curSignUpRoom_;
    std::optional<std::string> backMatchRoomDataId_;
    std::optional<eng::ActionHandle> hallRefresh_;

    std::optional<Json> curResultData_;
    bool isShowResultPanel_ = true;
    std::optional<Json> originTimerRoomData_;
    bool isFirstMatching_ = true;
    std::optional<Json> delayMatchingData_;
    eng::NodeRef freeNoticeNode_;
    bool isNeedRequestComeBackInfo_ = false;
    int deskRetryCount_ = 0;
    std::optional<eng::ActionHandle> deskRetry_;
};
