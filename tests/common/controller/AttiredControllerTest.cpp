/*
 * Plays the server's part for the attire controller: a login event, then replies and pushes with
 * configurations and holdings, after which the tests look at requests sent, events announced,
 * toasts and the item counted as worn. Asking to wear something and wearing it are separate steps,
 * so the tests check the outgoing request and the later state change apart. Most tests log in
 * through the fixture's helper, which answers with the configuration before the holdings.
 */
#include <gtest/gtest.h>

#include "ItemStreamBed.h"
#include "common/config/AttiredEnums.h"
#include "common/model/AttiredData.h"
#include "core/util/TimeUtils.h"

namespace {

using CMNEnums::AttiredTableType::MJ;
using CMNEnums::AttiredTableType::PORKER;
using CMNEnums::AttiredTableType::ZIPAI;
namespace Type = CMNEnums::AttiredType;

// The picture name is built from the id, for example attired_1002.png, so each model with a
// picture has its own.
Json config(int id, int type, int tableType = 0, int sortId = 0) {
    return {{"attiredId", id},  {"type", type}, {"tableType", tableType},
            {"sortId", sortId}, {"name", "a"},  {"image", "attired_" + std::to_string(id) + ".png"}};
}
// By default an item is owned for good and has no end time. A timed item passes 0 for forever plus
// an end; 0 with an empty end counts as not owned.
Json held(int id, int used, int forever = 1, const std::string& expires = "") {
    return {{"attiredId", id}, {"isUsed", used}, {"isForever", forever}, {"expires", expires}};
}

// The shipped model library: zipai cloths 1 (default), 2 and 3, pdk 201, mahjong 301, avatars
// 1001 and 1002, frames 2001 and 2002.
const Json kConfigs = {config(1, Type::TABLE, ZIPAI),    config(2, Type::TABLE, ZIPAI),
                       config(201, Type::TABLE, PORKER), config(301, Type::TABLE, MJ),
                       config(1001, Type::AVATAR, 0, 2), config(1002, Type::AVATAR, 0, 1),
                       config(2001, Type::AVATARFRAME)};

class AttiredControllerTest : public ::testing::Test, public ItemStreamBed {
protected:
    AttiredController& attire() { return AttiredController::getInstance(); }
    void login(const Json& userAttire) {
        EventUtils::dispatchEvent("CMN_EVT_LOGINSUCESS");
        reply("item.getAttiredConfig", {{"attiredConfigList", kConfigs}});
        reply("item.getUserAttired", userAttire);
    }
    // Lists the ids of wear requests sent so far, in sending order, whether or not they were
    // answered. It tells what was asked for, not what is worn.
    std::vector<int64_t> wornIds() {
        std::vector<int64_t> ids;
        for (const Sent& s : sent("item.changeUserAttired")) ids.push_back(s.body["attiredId"].get<int64_t>());
        return ids;
    }
};

TEST_F(AttiredControllerTest, LoginWithAnEmptyTableListWearsEachDefaultCloth) {
    record({"CMN_ATTIRED_UPDATE_DESK"});
    login({{"avatarList", {held(1001, 1)}}, {"avatarFrameList", Json::array()}, {"tableList", Json::array()}});
    // The list is present but empty, so one default is requested per table type: 1 for zipai, 201
    // for pdk and 301 for mahjong. Cloth 2 is no default and is not asked for.
    EXPECT_EQ(wornIds(), (std::vector<int64_t>{1, 201, 301}));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(attire().getUsingAttiredIdByType(Type::AVATAR), 1001);
    EXPECT_EQ(attire().getUsingDeskByTableType(ZIPAI), 1) << "the default while none is worn";

    // Each success is applied as a flush.
    for (const Sent& s : sent("item.changeUserAttired")) server().reply(s.requestId, R"({"result":0,"msg":"ok"})");
    EXPECT_TRUE(events.empty()) << "the player held no record of the defaults yet";
    // Despite its name, the list may carry table cloths. Both records are worn cloths of different
    // table types, hence two desk events, the first for id 1.
    push("item.flushUserAttired", {{"flushAvatarList", {held(1, 1), held(201, 1)}}});
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "CMN_ATTIRED_UPDATE_DESK:" + Json({{"id", 1}, {"tableType", ZIPAI}}).dump());
}

TEST_F(AttiredControllerTest, LoginWithoutTableListWearsNothingAndWornClothsAreAnnounced) {
    record({"CMN_ATTIRED_UPDATE_DESK"});
    // The table list is missing here, not empty, and that alone decides that no default is
    // requested.
    login({{"avatarList", Json::array()}});
    EXPECT_TRUE(wornIds().empty());
    EXPECT_TRUE(events.empty());

    // Zipai already wears 2, so its default 1 is left alone, while 201 and 301 are requested for
    // the other two types. Only 2 is announced, because the requested cloths are not worn yet.
    login({{"tableList", {held(2, 1), held(1, 0)}}});
    EXPECT_EQ(wornIds(), (std::vector<int64_t>{201, 301})) << "only the bare table types";
    EXPECT_EQ(events,
              std::vector<std::string>{"CMN_ATTIRED_UPDATE_DESK:" + Json({{"id", 2}, {"tableType", ZIPAI}}).dump()});
}

TEST_F(AttiredControllerTest, WearRules) {
    // Every table type has a worn cloth, so login sends no wear request of its own and the counts
    // below come from the rows alone.
    login({{"avatarList", {held(1001, 1), held(1002, 0, 0, "2099-01-01 00:00:00")}},
           {"avatarFrameList", {held(2001, 1)}},
           {"tableList", {held(1, 1), held(201, 1), held(301, 1)}}});
    record({"LOBBY_EVT_WECAHT_BIND"});
    struct Row {
        int64_t id;
        std::string toast;
        bool sends;
    };
    const Row rows[] = {
        {555, "外观数据不存在", false},
        {1001, "当前已使用", false},  // worn and owned for good
        {1002, "", true},
        {AttiredController::WECHAT_ATTIRED_ID, "", false},  // no WeChat bound: binding is offered
    };
    for (const Row& row : rows) {
        const size_t before = wornIds().size();
        const size_t toastsBefore = toasts().size();
        attire().changeUserAttired(row.id);
        // The flag adds 0 or 1 to the count: row 1002 moves it from 0 to 1, and the other rows
        // leave it unchanged.
        EXPECT_EQ(wornIds().size(), before + row.sends) << row.id;
        if (!row.toast.empty()) {
            EXPECT_EQ(toasts().back(), row.toast) << row.id;
        } else {
            EXPECT_EQ(toasts().size(), toastsBefore) << row.id;
        }
    }
    EXPECT_EQ(events, std::vector<std::string>{"LOBBY_EVT_WECAHT_BIND"});
    // The "no frame" id goes out as a cancel request instead of a change. Frame 2001 was worn
    // since login, so the missing frame after the reply shows that it was taken off.
    attire().changeUserAttired(AttiredController::NO_FRAME_ATTIRED_ID);
    EXPECT_EQ(sent("item.cancelUserAttired").size(), 1u);
    reply("item.cancelUserAttired", {{"result", 0}});
    EXPECT_EQ(attire().getUsingAttiredDataByType(Type::AVATARFRAME), nullptr);
    EXPECT_EQ(user.getHeadFrame(), "");
}

TEST_F(AttiredControllerTest, AFlushReplacesTheWornOneOfItsKind) {
    login({{"avatarList", {held(1001, 1), held(1002, 0)}}, {"tableList", {held(1, 1), held(2, 0)}}});
    record({"CMN_ATTIRED_ATTRIRED_UPDATE1", "CMN_ATTIRED_ATTRIRED_UPDATE2", "CMN_ATTIRED_ATTRIRED_UPDATE77"});
    // The body is a single bare record; a flush is accepted in this form as well as in a list.
    push("item.flushUserAttired", held(2, 1));
    EXPECT_EQ(attire().getUsingDeskByTableType(ZIPAI), 2);
    EXPECT_FALSE(attire().getAttiredData(1)->isUseing()) << "the old cloth is taken off";
    // Both sides of the swap are announced, first 1 coming off, then 2 going on.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].rfind("CMN_ATTIRED_ATTRIRED_UPDATE1:", 0), 0u);
    EXPECT_EQ(events[1].rfind("CMN_ATTIRED_ATTRIRED_UPDATE2:", 0), 0u);
    // Updates for 1001 and 1002 are not among the recorded names, so the last event can be checked
    // for 77, which is in neither the configuration nor the holdings.
    push("item.flushUserAttired", {{"flushAvatarList", {held(1002, 1), held(77, 1)}}});
    EXPECT_EQ(attire().getUsingAttiredIdByType(Type::AVATAR), 1002);
    EXPECT_EQ(user.getHead(), attire().getAttiredData(1002)->getImage());
    EXPECT_EQ(events.back().rfind("CMN_ATTIRED_ATTRIRED_UPDATE77:", 0), 0u) << "unknown ids are announced too";
}

TEST_F(AttiredControllerTest, AWornAvatarWithoutAPictureKeepsTheLoginHead) {
    // The shared configuration is constant and the login helper always replies with it, so this
    // test blanks the pictures in a copy and plays the login steps itself.
    Json configs = kConfigs;
    for (Json& c : configs) c["image"] = "";
    EventUtils::dispatchEvent("CMN_EVT_LOGINSUCESS");
    reply("item.getAttiredConfig", {{"attiredConfigList", configs}});
    reply("item.getUserAttired", {{"avatarList", {held(1001, 1), held(1002, 0)}}});
    EXPECT_EQ(attire().getUsingAttiredIdByType(Type::AVATAR), 1001);
    EXPECT_EQ(user.getHead(), "head.png") << "worn at login";
    push("item.flushUserAttired", held(1002, 1));
    EXPECT_EQ(attire().getUsingAttiredIdByType(Type::AVATAR), 1002);
    EXPECT_EQ(user.getHead(), "head.png") << "worn by a flush";
}

TEST_F(AttiredControllerTest, AWearAfterAnItemUseSurvivesADroppedStream) {
    // With a cloth worn for each table type, login requests nothing, and the single id 2 found
    // later can come only from the item use.
    login({{"tableList", {held(1, 1), held(201, 1), held(301, 1)}}});
    // The stream is down when the item is used, so the request waits, together with the cloth to
    // wear afterwards, until the failed queue is sent again.
    server().emitState(GrpcService::TRANSIENT_FAILURE);
    EventUtils::dispatchEvent("CMN_ATTIRED_USE_ITEM", {{"itemId", 60}, {"isUseAttired", true}, {"attiredId", 2}});
    EXPECT_EQ(attire().getWaitingRequestCount(), 1u);
    server().emitState(GrpcService::CONNECT);
    MessageCenter::getInstance().sendFailedQueue();
    const Sent use = last("item.useAttiredItem");
    EXPECT_EQ(use.body, (Json{{"itemId", 60}, {"num", 1}}));
    server().reply(use.requestId, R"({"result":0,"msg":"ok"})");
    // The same request is answered twice on purpose: the first reply uses up the pending wear, and
    // the second must not send another.
    server().reply(use.requestId, R"({"result":0,"msg":"ok"})");
    EXPECT_EQ(wornIds(), std::vector<int64_t>{2}) << "worn once";
    reply("item.changeUserAttired", {{"result", 0}, {"msg", "ok"}});
    EXPECT_EQ(toasts().back(), "使用成功，桌布可在个人信息处切换");
}

TEST_F(AttiredControllerTest, OwnershipAndDaysLeft) {
    const int64_t now = TimeUtils::getServerTime();
    // The clock is frozen at one captured instant; otherwise a second passing between building the
    // end times and reading them could change the day counts.
    TimeUtils::setDeviceClock([now] { return now; });
    TimeUtils::setServerTime(now);
    login({{"avatarList", {held(1001, 0, 0, TimeUtils::getServerTimeFormat(now + 86400)), held(1002, 0, 0, "")}},
           {"tableList", {held(1, 1), held(2, 0, 0, TimeUtils::getServerTimeFormat(now + 86401))}}});
    // Days are rounded up: 86400 seconds left is exactly 1 day, and one second more already reads
    // as 2.
    EXPECT_EQ(attire().getAttiredData(1001)->getLeftTimeDesc(), "1天");
    EXPECT_EQ(attire().getAttiredData(2)->getLeftTimeDesc(), "2天");
    EXPECT_FALSE(attire().checkIsOwner(1002)) << "an empty end is not owned";
    EXPECT_TRUE(attire().checkIsForever(1));
    EXPECT_FALSE(attire().checkIsOwner(555));
    const auto avatars = attire().getAttiredDataList(Type::AVATAR);
    ASSERT_GE(avatars.size(), 3u);
    EXPECT_EQ(avatars[0]->getAttiredId(), AttiredController::WECHAT_ATTIRED_ID) << "owned, sortId -1";
    // Ownership outranks the sort id: 1002 has sortId 1 and 1001 has 2, yet 1001 comes first
    // because 1002 is not owned.
    EXPECT_EQ(avatars[1]->getAttiredId(), 1001);
    EXPECT_EQ(avatars.back()->getAttiredId(), 1002) << "not owned comes last";
    // Frame 2001 is configured but not held, and this call leaves it out, so only the "no frame"
    // entry remains.
    const auto frames = attire().getAttiredDataList(Type::AVATARFRAME, std::nullopt, true);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]->getAttiredId(), AttiredController::NO_FRAME_ATTIRED_ID);
    // The clock override is set through a static call and would outlast this test if it were not
    // removed.
    TimeUtils::setDeviceClock(nullptr);
}

TEST_F(AttiredControllerTest, MalformedBodiesChangeNothing) {
    login({{"tableList", {held(1, 1), held(201, 1), held(301, 1)}}});
    const Json bodies[] = {nullptr,
                           "x",
                           3,
                           {{"attiredConfigList", "x"}},
                           {{"avatarList", {nullptr, 4, {{"attiredId", "x"}}}}},
                           {{"flushAvatarList", "x"}},
                           {{"result", "0"}, {"msg", 5}}};
    // Seven bodies on five paths make 35 pushes, and zipai cloth 1 must still be worn after them.
    // The configuration path is kept out of the loop because a bad body there does have an effect,
    // shown last.
    for (const Json& body : bodies) {
        for (const char* path : {"item.getUserAttired", "item.flushUserAttired", "item.changeUserAttired",
                                 "item.cancelUserAttired", "item.useAttiredItem"}) {
            push(path, body);
        }
    }
    EXPECT_EQ(attire().getUsingDeskByTableType(ZIPAI), 1);
    push("item.getAttiredConfig", {{"attiredConfigList", "x"}});
    EXPECT_EQ(attire().getAttiredData(1), nullptr) << "a reply without the list empties the configuration";
}

}  // namespace
