#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/Json.h"
#include "core/util/Service.h"

// Carries the player into and out of clubs and sends the requests about whole clubs, floors,
// rule sets and desks, keeping the club records in step with the answers. An entry runs in
// order: refresh the club list and proxy flag, check the club, subscribe to its pushes, ask
// for its data, open the lobby. The pending entry callback is called once per entry with
// whether the club data answer arrived. One per director; main thread only.
class ClubManagerClubController : public Service<ClubManagerClubController> {
public:
    using Callback = std::function<void()>;
    using EnterCallback = std::function<void(bool)>;
    using ReplyCallback = std::function<void(const Json&)>;

    void sendGetDefaultSetting(Callback done = {});
    // `failed` runs after a refusal's alert.
    void sendGetClubList(Callback done = {}, Callback failed = {});
    void sendIsProxy(Callback done = {}, Callback failed = {});
    // Both refreshes with the loading mask; `done` once both answered with success, `failed`
    // once at the first refusal (the mask hides then too).
    void initEnter(Callback done, Callback failed = {});
    void enterClub(const Json& clubId = nullptr, const Json& playWayId = nullptr, EnterCallback callback = {});
    void enterClubWithEasy(const Json& clubId = nullptr, const Json& playWayId = nullptr, EnterCallback callback = {});
    // callback(result, month cards); results other than INVALID and SUCCESS of an owner wait
    // for the card list.
    void isCanEnterClub(const Json& clubId, std::function<void(int, const Json&)> callback);
    void leaveClub();
    void reenterClub();
    void comeBack();
    void sendGetClubInfo(const Json& clubId, const Json& playWayId = nullptr);
    void processGetClubInfo(const Json& reply);
    void runEnterClubCallback(bool arrived);

    void sendCreatePlayWay(const Json& request);
    void sendDeletePlayWay(const Json& request);
    void sendSavePlayWay(const Json& request);
    using RuleSetCallback = std::function<void(const Json& clubId, const Json& playWayId, const Json& customConfig)>;
    void sendCreateCustomConfig(const Json& request, RuleSetCallback callback = {});
    void sendSaveCustomConfig(const Json& request, RuleSetCallback callback = {});
    void sendDeleteCustomConfig(const Json& request);

    void sendGetDeskInfosWithFirst(const Json& request);
    void sendGetDeskInfosWithLastest(const Json& request);
    void sendCreateDesk(const Json& request);
    void processCreateDesk(const Json& reply);
    // The already-seated check: `free` runs only when the player sits in no room.
    void getPlayingRooms(Callback free);

    void sendChangeClubName(const Json& request);
    void sendExitClub(const Json& request);
    void sendDismissClub(const Json& request);
    void getVerifyCode(int type, Callback done);
    void getDeskInfo(const Json& request, ReplyCallback callback);
    void dismissClubDesk(const Json& request, ReplyCallback callback);
    void sendGetBriefById(const Json& request, Callback done = {});
    void sendGetApproveList(const Json& request);
    void sendGetRedDotInLobby();
    void processRedDot(const Json& reply);

private:
    void sendGetDeskInfos(const Json& clubId, const Json& playWayId, int index);
    void enterByResult(int result, const Json& clubId, const Json& playWayId, const Json& monthCards);

    EnterCallback enterCallback_;
};
