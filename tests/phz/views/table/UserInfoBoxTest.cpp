// The seat info box opened by a tap on a seat's avatar: what it shows for the own and another
// player, its emoji cooldowns, and an emoji sent from it relayed by the peer to the room and
// played by the emoji layer. Screenshots under test-artifacts/desk.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/util/ScreenMetrics.h"
#include "core/util/TimeUtils.h"
#include "engine/draw/Label.h"
#include "engine/ui/Button.h"
#include "peer/PeerRoomConfig.h"
#include "phz/round/RoomRecords.h"
#include "phz/round/RoundTestBed.h"
#include "phz/round/controller/PHZWatcher.h"
#include "phz/round/model/PHZGameData.h"
#include "phz/round/model/PHZPlayerData.h"
#include "phz/rules/PHZEnums.h"
#include "phz/views/desk/DeskLayout.h"
#include "phz/views/emoji/PHZExpressionLayer.h"
#include "phz/views/panel/func/game/UserInfoBox.h"
#include "phz/views/scene/PHZTableLayers.h"
#include "phz/views/seat/PlayerBase.h"
#include "support/engine/ScreenPictures.h"

namespace {

namespace E = phz::eventIdx;
using phz::UserInfoBox;
constexpr long long kCode = 654321;
constexpr int64_t kStart = 1'800'000'000;

class UserInfoBoxTest : public RoundTestBed {
protected:
    UserInfoBoxTest() {
        TimeUtils::setDeviceClock([this] { return kStart + static_cast<int64_t>(hd_.director().getTotalTime()); });
        TimeUtils::setServerTime(kStart);
    }
    ~UserInfoBoxTest() override {
        TimeUtils::setDeviceClock(nullptr);
        peer.stop();
    }

    static Json withEmojis(Json room) {
        room["config"]["emojis"] = peer::PeerRoomConfig::tableEmojis();
        return room;
    }
    void enter(Json room) {
        phz::PHZWatcher::dispatch("room.init", {{"room", std::move(room)}});
        ASSERT_TRUE(waitForTable());
        advance(3);     // the deal
        (void)table();  // the own hand is not this test's
    }
    phz::PHZTableLayers& layers() {
        return *phz::PHZTableLayers::of(*dynamic_cast<PHZGameScene*>(SceneManager::getInstance().getRunScene()));
    }
    // Taps the avatar of the seat of that view id and waits for the box it opens.
    UserInfoBox* open(int viewId) {
        const phz::PHZPlayerData* p = data().getPlayerByViewId(viewId);
        phz::PlayerBase* seat = p ? layers().desk()->getPlayer(p->getAgentId()) : nullptr;
        if (!seat) return nullptr;
        hd_.tap(eng::test::HeadlessDirector::centreOf(*seat->node("avatarNode")));
        auto box = [] { return dynamic_cast<UserInfoBox*>(PanelManager::getInstance().getTopPanel()); };
        // Ends as soon as the box is up: the bound only matters on a machine slow to read it.
        hd_.pumpUntil([&] { return box() && box()->isActive(); }, 1.f / 60, 600);
        advance(0.2);  // the opening
        return box();
    }
    static bool shown(const UserInfoBox& box, const char* path) {
        const eng::Node* n = box.layout()->getChildByPath(std::string("Bg/") + path);
        return n && n->isVisible();
    }
    static std::string text(const UserInfoBox& box, const char* path) {
        const auto* l = dynamic_cast<const eng::Label*>(box.layout()->getChildByPath(std::string("Bg/") + path));
        return l ? l->getString() : "<none>";
    }
    void shoot(const std::string& name) {
        hd_.stepFrames(1, 0.f);
        (void)shootScreen(hd_.director(), std::filesystem::path("test-artifacts") / "desk", name);
    }

    peer::PeerServer peer;
};

// The own box shows the emotes, another player's the props; the owner tag only for the owner of
// a private room; the box stands beside the seat; a tap outside closes it.
TEST_F(UserInfoBoxTest, WhatTheBoxShowsForEachSeat) {
    Json gold = room_records::twoSeats(kCode);
    gold["type"] = phz::enums::ROOM_TYPE::MIX;
    gold["config"]["type"] = phz::enums::MATCH_TYPE::GOLD;
    struct Case {
        const char* name;
        Json room;
        int viewId;
        const char* group;
        bool ownerTag;
        eng::Vec2 at;  // of "Bg", from the screen centre
    };
    const float w = display().width / 2, h = display().height / 2;
    const Case cases[] = {
        {"userinfo_own", room_records::threeSeats(kCode), 1, "self", true, {-w + 450, -h + 200}},
        {"userinfo_right", room_records::threeSeats(kCode), 2, "other", false, {w - 450, h - 200}},
        {"userinfo_left", room_records::threeSeats(kCode), 3, "other", false, {-w + 450, h - 200}},
        {"userinfo_gold_own", gold, 1, "self", false, {-w + 450, -h + 200}},
    };
    int round = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json room = c.room;
        room["round"] = round++;
        enter(room);
        UserInfoBox* box = open(c.viewId);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getGUid(), data().getPlayerByViewId(c.viewId)->getGUid());
        EXPECT_TRUE(shown(*box, c.group));
        EXPECT_FALSE(shown(*box, std::string(c.group) == "self" ? "other" : "self"));
        EXPECT_EQ(shown(*box, "creatorTag"), c.ownerTag);
        EXPECT_EQ(text(*box, "NickName"), data().getPlayerByViewId(c.viewId)->getNickName());
        EXPECT_EQ(text(*box, "LocaltionLab"), "未授权定位");
        EXPECT_FALSE(shown(*box, "countDown")) << "nothing was sent, nothing cools down";
        EXPECT_EQ(box->layout()->getChildByName("Bg")->getPosition(), c.at);
        EXPECT_NE(box->layout()->getChildByPath("Bg/head/head/avatar"), nullptr) << "the default avatar";
        shoot(c.name);
        // A tap beside the box closes it and reaches nothing below.
        hd_.tap({display().width / 2, display().height / 2});
        advance(0.3);
        EXPECT_EQ(dynamic_cast<UserInfoBox*>(PanelManager::getInstance().getTopPanel()), nullptr);
    }
}

// After an own prop was thrown, the props cool down: disabled with their seconds, still
// disabled with a blank slot at 0, enabled again below 0, when the count line goes and its
// timer stops. The emotes of the own box are not touched.
TEST_F(UserInfoBoxTest, TheCooldownGreysTheButtonsAndCountsDown) {
    enter(withEmojis(room_records::threeSeats(kCode)));
    game().onEmoji({{"id", 1}, {"sender", 1001}, {"receiver", 1002}, {"room", {{"code", kCode}}}});
    UserInfoBox* box = open(2);
    ASSERT_NE(box, nullptr);
    struct Step {
        double after;  // seconds since the emoji was sent
        bool enabled;
        const char* line;  // the count line, or nullptr when hidden
    };
    // Four slots of four blanks between the line's own gaps.
    const std::string blank(4 * 4 + 7 + 6 + 6, ' ');
    const Step steps[] = {{0.4, false, "05       05      05      05"},
                          {3.4, false, "02       02      02      02"},
                          {5.4, false, blank.c_str()},
                          {6.4, true, nullptr}};
    double at = 0.2;
    for (const Step& s : steps) {
        advance(s.after - at);
        at = s.after;
        SCOPED_TRACE(s.after);
        for (const char* b : {"boomBg", "KissBg", "floweredBg", "hammerBg"})
            EXPECT_EQ(box->button(b)->isEnabled(), s.enabled) << b;
        EXPECT_EQ(shown(*box, "countDown"), s.line != nullptr);
        if (s.line) EXPECT_EQ(text(*box, "countDown"), s.line);
        EXPECT_EQ(box->isCdRunning(), s.line != nullptr);
        if (s.after == 0.4) shoot("userinfo_cooldown");
    }
    hd_.tap({display().width / 2, display().height / 2});
    advance(0.3);
    // The own box: the emotes never cooled down.
    UserInfoBox* own = open(1);
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->button("btnFunny")->isEnabled());
    EXPECT_FALSE(shown(*own, "countDown"));
}

// A prop thrown from the box goes to the peer as room_sendEmoji; the peer pushes it to the room
// and the table plays it from the own seat to the receiver's, and its cooldown starts.
TEST_F(UserInfoBoxTest, AThrownPropIsRelayedByThePeerAndPlayed) {
    ASSERT_TRUE(peer.addScenario(Json::parse(R"({
      "rules": [{"path": "auth.authToken", "reply": {"body": {"statusCode": 0, "guid": 1001}}}],
      "rooms": {"seed": 5, "robotDelayMs": 0, "robotThinkMs": 100000}
    })")));
    ASSERT_TRUE(peer.start());
    MessageCenter& center = MessageCenter::getInstance();
    bool loggedIn = false;
    center.registerHandler("test", &GrpcDefines::auth_authToken,
                           [&](int, const Json&, const Json&, const std::string&) { loggedIn = true; });
    center.registerHandler("test", &GrpcDefines::room_create,
                           [](int, const Json& reply, const Json&, const std::string&) {
                               MessageCenter::getInstance().sendMsg(&GrpcDefines::room_ready,
                                                                    {{"code", reply["room"]["code"]}, {"ready", true}});
                           });
    center.createNetClient(
        "127.0.0.1", peer.port(),
        [](bool) {
            MessageCenter::getInstance().sendMsg(&GrpcDefines::auth_authToken, {{"token", "t"}});
        },
        MessageCenter::NET_TYPE_GRPC);
    ASSERT_TRUE(hd_.pumpUntil([&] { return loggedIn; }, 1.f / 60, 600));
    center.sendMsg(&GrpcDefines::room_create, {{"config", {{"maxPlayers", 2}, {"totalRound", 1}}}});
    ASSERT_TRUE(hd_.pumpUntil([&] { return data().isGetRoomData() && waitForTable(); }, 1.f / 60, 600));
    advance(3);
    (void)table();
    record(E::EVENT_EMOJI);

    UserInfoBox* box = open(2);
    ASSERT_NE(box, nullptr);
    const std::string robot = data().getPlayerByViewId(2)->getGUid();
    hd_.tap(eng::test::HeadlessDirector::centreOf(*box->button("boomBg")));
    auto played = [&] {
        for (const Raised& r : raised)
            if (r.name == E::EVENT_EMOJI) return true;
        return false;
    };
    ASSERT_TRUE(hd_.pumpUntil(played, 1.f / 60, 600)) << "no room_emoji came back";
    const auto emoji =
        std::find_if(raised.begin(), raised.end(), [](const Raised& r) { return r.name == E::EVENT_EMOJI; });
    EXPECT_EQ(emoji->data["id"], 1);
    EXPECT_EQ(emoji->data["sender"].dump(), "1001");
    EXPECT_EQ(emoji->data["receiver"].dump(), robot);
    EXPECT_EQ(dynamic_cast<UserInfoBox*>(PanelManager::getInstance().getTopPanel()), nullptr) << "sending closes it";
    advance(0.3);
    EXPECT_GE(layers().emoji()->getChildrenCount(), 2u) << "the bomb and its blast";
    shoot("emoji_relayed_bomb");
    EXPECT_GT(data().getEmojiCfg(1)->getCurCD(), 0);
}

}  // namespace
