// The waiting room over rooms handed to the room controller as the club hands over a join.
#include <cmath>
#include <numbers>

#include "club/config/ClubEventConfig.h"
#include "common/config/AttiredEnums.h"
#include "common/config/CMNEventConfig.h"
#include "common/config/ResConfig.h"
#include "common/controller/AttiredController.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/manager/ResManager.h"
#include "core/util/MathUtils.h"
#include "core/util/StringUtil.h"
#include "engine/draw/Sprite.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/views/LobbyTestBed.h"
#include "lobby/views/panel/room/RoomPanel.h"
#include "lobby/views/panel/room/RoomPlayerItem.h"
#include "lobby/views/panel/room/RoomPlayerNode.h"
#include "lobby/views/panel/room/RoomRuleNode.h"

namespace {

// Checks the waiting room by handing room data straight to the room controller, without a join
// over the keypad. `waitingRoom` builds the data and `handOver` feeds it in and waits until the
// panel has built its seats. After that the tests push changes through the controller's process
// methods and read the panel's nodes, or tap them and look at what the peer received. Views count
// from 1, the own player's, and are not the seat numbers of the room. A test that needs a second
// room closes the panel first and gives it time to go.
constexpr const char* kMe = "100234-3";

Json player(const std::string& guid) {
    return {{"guid", guid}, {"nickname", "p" + guid}, {"ready", false}};
}

// A waiting private room with its players in `seats` order ("" an empty seat).
Json waitingRoom(const std::vector<std::string>& seats, const std::string& owner, const std::string& game = "phz",
                 int maxPlayers = 3) {
    Json seatList = Json::array(), players = Json::array();
    for (const std::string& g : seats) {
        // An empty seat keeps its place as the number 0 and adds no player. {kMe, "", "3"} gives
        // three seats but two players, so the seats behind a gap do not move up.
        seatList.push_back(g.empty() ? Json(0) : Json(g));
        if (!g.empty()) players.push_back(player(g));
    }
    return {{"code", 123456},
            {"type", 1},
            {"playingState", 1},
            {"round", 0},
            {"owner", owner},
            {"seats", seatList},
            {"players", players},
            {"config", {{"game", game}, {"maxPlayers", maxPlayers}, {"totalRound", 8}, {"templateId", "t"}}}};
}

// A location `metres` north of a fixed point.
Json locationNorth(double metres) {
    // Metres over the earth's radius give the angle in radians, which is then turned into degrees.
    // 50 metres come to about 0.00045 of a degree. The longitude stays fixed, so two such points
    // lie apart by the plain difference of their metres.
    const double lat = 28.2282 + metres / MathUtils::EARTH_RADIUS * 180.0 / std::numbers::pi;
    return {{"city", "长沙"}, {"longitude", 112.9388}, {"latitude", lat}};
}

class WaitingRoom : public LobbyTestBed {
protected:
    void SetUp() override { enterLobby(); }

    LobbyRoomController& rooms() { return LobbyRoomController::getInstance(); }
    // Feeds the room in as a successful join reply. Returns with the seats built, which the
    // lookups below need.
    void handOver(const Json& room) {
        rooms().processJoinRoomData({{"statusCode", 0}, {"room", room}});
        // The panel builds its seats on its first frame on screen.
        ASSERT_TRUE(pumpUntil([] { return seats() != nullptr; }));
    }
    static eng::Node* node(const std::string& path) { return panelNode("RoomPanel", path); }
    // The seats are the first child of "playerNode"; null until the panel has made them.
    static RoomPlayerNode* seats() {
        eng::Node* holder = node("playerNode");
        return holder && holder->getChildrenCount() ? dynamic_cast<RoomPlayerNode*>(holder->getChildren()[0].get())
                                                    : nullptr;
    }
    // The uid at a view, or an empty text both for a free view and while there are no seats. After
    // `handOver` it can only mean a free view.
    static std::string seatedAt(int view) {
        const RoomPlayerItem* item = seats() ? seats()->playerItem(view) : nullptr;
        return item ? item->player()->getPlayerUid() : "";
    }
    static eng::Node* distance(const std::string& name) {
        return seats() ? seats()->layout()->getChildByName(name) : nullptr;
    }
    // Pushes locations for the named players alone. The message leaves the others out, so a test
    // can locate them one after another.
    void locate(const std::map<std::string, double>& metresNorth) {
        Json players = Json::array();
        for (const auto& [guid, metres] : metresNorth)
            players.push_back({{"guid", guid}, {"location", locationNorth(metres)}});
        rooms().processRoomLocation({{"room", {{"code", 123456}, {"players", players}}}});
    }
};

TEST_F(WaitingRoom, TheOwnPlayerSitsAtTheBottomAndTheOthersFollowCounterClockwise) {
    // The same circle of players turned so that the own seat is first, second and third. In {"3",
    // kMe, "2"} the own seat is index 1, "2" follows at index 2 as view 2, and the count wraps
    // round to index 0, making "3" view 3.
    const std::vector<std::vector<std::string>> tables = {{kMe, "2", "3"}, {"3", kMe, "2"}, {"2", "3", kMe}};
    for (const auto& table : tables) {
        handOver(waitingRoom(table, "2"));
        EXPECT_EQ(seatedAt(1), kMe);
        EXPECT_EQ(seatedAt(2), "2") << "the next seat after the own one";
        EXPECT_EQ(seatedAt(3), "3");
        // The old panel has to be gone before the next table, or its seats would satisfy the wait
        // in `handOver` at once.
        LobbyPanels::close("RoomPanel");
        advance(0.5);
    }
}

TEST_F(WaitingRoom, DistancesShowBetweenLocatedPlayersRedWithinFiftyMetresAndGoWithALeaver) {
    handOver(waitingRoom({kMe, "2", "3"}, "2"));
    // Nobody has a location yet, so none of the three pairs has a distance to show.
    for (const char* name : {"txt_1_2", "txt_1_3", "txt_2_3"}) EXPECT_FALSE(distance(name)->isVisible()) << name;
    // Two of three players are located, which completes the pair 1 and 2 alone. The 50 metres sit
    // right at the limit for red.
    locate({{kMe, 0}, {"2", 50}});
    auto* near = dynamic_cast<eng::Label*>(distance("txt_1_2"));
    ASSERT_TRUE(near->isVisible());
    // The expected text is worked out from the positions the room now holds, so the small rounding
    // of the latitude does not matter.
    const RoomPoint a = rooms().getCurRoom()->getPlayerByUid(kMe)->getLocationPos();
    const RoomPoint b = rooms().getCurRoom()->getPlayerByUid("2")->getLocationPos();
    const double metres = MathUtils::getInstanceByLocate(a.x, a.y, b.x, b.y);
    ASSERT_NEAR(metres, 50, 0.01);
    EXPECT_EQ(near->getString(), StringUtil::formatDistance(metres));
    EXPECT_EQ(near->getTextColor(), (eng::Color4B{255, 39, 39, 255}));
    EXPECT_EQ(near->getColor(), (eng::Color3B{255, 39, 39})) << "drawn red whatever the label's kind";
    EXPECT_FALSE(distance("txt_1_3")->isVisible()) << "the third player has no location";
    // The mark shows on view 3, whose player has not been located.
    EXPECT_TRUE(seats()->playerItem(3)->layout()->getChildByName("location")->isVisible());
    EXPECT_FALSE(seats()->playerItem(1)->layout()->getChildByName("location")->isVisible()) << "never on the own seat";

    // The push names player 3 alone, yet the distance to the own player appears: the location from
    // the first push has been kept.
    locate({{"3", 1500}});
    auto* far = dynamic_cast<eng::Label*>(distance("txt_1_3"));
    ASSERT_TRUE(far->isVisible());
    // 1500 metres read as 1km, so the fraction is dropped and not rounded up.
    EXPECT_EQ(far->getString(), "距离1km");
    EXPECT_EQ(far->getTextColor(), (eng::Color4B{255, 255, 255, 255}));
    shoot("waiting_room_distances");

    // Player 2 leaves: every label of that seat hides, the others stay.
    Json after = waitingRoom({kMe, "", "3"}, "2");
    // The room after the leave keeps an empty second seat, so player 3 stays at view 3 and the
    // label "txt_1_3" still fits.
    rooms().processLeaveRoom({{"room", after}}, "");
    EXPECT_FALSE(distance("txt_1_2")->isVisible());
    EXPECT_FALSE(distance("txt_2_3")->isVisible());
    EXPECT_TRUE(distance("txt_1_3")->isVisible());
    EXPECT_EQ(seatedAt(2), "");
}

TEST_F(WaitingRoom, OnlyTheCreatorSeesDismissAndKickAndTheTopBarClosesUpForOthers) {
    // First as a guest, to note where the buttons stand without the dismiss button; these
    // positions are compared with the creator's below.
    handOver(waitingRoom({kMe, "2", "3"}, "2"));
    EXPECT_FALSE(node("top/btn_diss")->isVisible());
    for (int view : {2, 3}) EXPECT_FALSE(seats()->playerItem(view)->layout()->getChildByName("kill")->isVisible());
    const float copyX = node("top/btn_copy")->getPositionX(), backX = node("top/btn_back")->getPositionX();
    const float numX = node("top/roomNum")->getPositionX();
    LobbyPanels::close("RoomPanel");
    advance(0.5);

    handOver(waitingRoom({kMe, "2", "3"}, kMe));
    EXPECT_TRUE(node("top/btn_diss")->isVisible());
    // Without the dismiss button the bar closes up from both sides: the copy button and the room
    // number shift one way, the back button the other. The order of the subtractions shows the
    // direction.
    EXPECT_FLOAT_EQ(copyX - node("top/btn_copy")->getPositionX(), RoomPanel::BUTTON_SHIFT);
    EXPECT_FLOAT_EQ(node("top/btn_back")->getPositionX() - backX, RoomPanel::BUTTON_SHIFT);
    EXPECT_FLOAT_EQ(numX - node("top/roomNum")->getPositionX(), RoomPanel::ROOM_NUM_SHIFT);
    EXPECT_FALSE(seats()->playerItem(1)->layout()->getChildByName("kill")->isVisible()) << "not on the own seat";
    // The kick button belongs to the seat's view, but the message has to name the player's guid:
    // view 2 holds player "2" here.
    eng::Node* kill = seats()->playerItem(2)->layout()->getChildByName("kill");
    ASSERT_TRUE(kill->isVisible());
    tapNode(kill);
    ASSERT_TRUE(pumpUntil([this] { return !receivedOn("room.kick").empty(); }));
    EXPECT_EQ(bodyOf(receivedOn("room.kick")[0]), (Json{{"code", 123456}, {"guid", "2"}}));
}

TEST_F(WaitingRoom, ReadyAndCancelSwapInTheShownGroupOnTheOwnReadyOnly) {
    handOver(waitingRoom({kMe, "2", "3"}, "2"));
    EXPECT_TRUE(node("bottomRight/normal")->isVisible());
    EXPECT_FALSE(node("bottomRight/club")->isVisible());
    // The push keeps the full seats but lists just the player whose state has changed, with no
    // more than guid and ready. The others must keep what they had.
    auto readyPush = [&](const std::string& guid, bool ready) {
        Json room = waitingRoom({kMe, "2", "3"}, "2");
        room["players"] = Json::array({{{"guid", guid}, {"ready", ready}}});
        rooms().processReadyGame({{"room", room}});
    };
    // Another player's ready marks that player's seat but must leave the own buttons as they are.
    readyPush("2", true);
    EXPECT_TRUE(node("bottomRight/normal/btn_ready")->isVisible()) << "another player's ready";
    EXPECT_TRUE(seats()->playerItem(2)->layout()->getChildByName("ready")->isVisible());
    readyPush(kMe, true);
    EXPECT_FALSE(node("bottomRight/normal/btn_ready")->isVisible());
    EXPECT_TRUE(node("bottomRight/normal/btn_cancel")->isVisible());
    // Cancelling uses the same "room.ready" message, with `ready` set to false.
    tapNode(node("bottomRight/normal/btn_cancel"));
    ASSERT_TRUE(pumpUntil([this] { return !receivedOn("room.ready").empty(); }));
    EXPECT_EQ(bodyOf(receivedOn("room.ready")[0]), (Json{{"code", 123456}, {"ready", false}}));
}

TEST_F(WaitingRoom, AClubRoomInvitesClubMembersAndNeverShowsTheOtherWays) {
    Json room = waitingRoom({kMe, "2", "3"}, "2");
    // The club info is the one difference from the plain room and is enough to switch the button
    // group.
    room["clubInfo"] = {{"clubId", 7654321}, {"playWayId", "w1"}, {"clubName", "馆"}};
    std::vector<Json> invited;
    // Registered before the tap, as the event is sent while the tap is handled. The listener
    // writes to the local `invited` by reference.
    EventUtils::registeEventListener("test", CLUB_EVENT_OPEN_FRIEND_LIST,
                                     [&](Json& e) { invited.push_back(e["data"]); });
    handOver(room);
    EXPECT_TRUE(node("bottomRight/club")->isVisible());
    EXPECT_FALSE(node("bottomRight/normal")->isVisible());
    EXPECT_FALSE(node("bottomRight/club/btn_invite")->isVisible());
    tapNode(node("bottomRight/club/btn_club"));
    ASSERT_EQ(invited.size(), 1u);
    EXPECT_EQ(invited[0]["clubInfo"]["clubId"], 7654321);
    EXPECT_EQ(invited[0]["room"]["code"], 123456);
    // Taken off before `invited` goes out of scope, since a later event would otherwise write to a
    // list that no longer exists.
    EventUtils::removeAllListeners("test");
}

// The panel asks the common register for the cloth worn for its game's table type; the answer
// comes from the attire controller at once and the cloth replaces the default picture.
TEST_F(WaitingRoom, TheGameKeyPicksTheWornTableCloth) {
    namespace T = CMNEnums::AttiredTableType;
    const std::string desk = ResConfig::COMMON_ATTIRED_DESK;
    // One cloth for each of three table types. The ids tie the picture in the config to the entry
    // in the list of worn ones.
    const struct {
        int id, tableType;
        std::string image;
    } cloths[] = {{301, T::ZIPAI, desk + "desk_zipai_2.png"},
                  {302, T::PORKER, desk + "desk_porker_1.png"},
                  {303, T::MJ, desk + "desk_mj_1.png"}};
    Json configs = Json::array(), worn = Json::array();
    for (const auto& c : cloths) {
        configs.push_back({{"attiredId", c.id},
                           {"type", CMNEnums::AttiredType::TABLE},
                           {"tableType", c.tableType},
                           {"image", c.image}});
        worn.push_back({{"attiredId", c.id}, {"isUsed", 1}, {"isForever", 1}});
    }
    AttiredController& attire = AttiredController::getInstance();
    // First what cloths there are, then which of them are worn; the worn entries carry an id but
    // no picture or table type.
    attire.processAttriedConfigData({{"attiredConfigList", configs}});
    attire.processGetAtrriedData(
        {{"avatarList", Json::array()}, {"avatarFrameList", Json::array()}, {"tableList", worn}});
    // Makes sure the controller knows the worn cloth, so that a wrong picture further down is down
    // to the panel.
    ASSERT_EQ(attire.getUsingDeskByTableType(T::ZIPAI), 301);

    // Loading a picture again gives the same texture, so comparing textures tells which picture a
    // sprite shows.
    auto textureOf = [](const std::string& image) { return ResManager::getInstance().loadSprite(image)->getTexture(); };
    // Three games whose table type has a worn cloth, and "tosk", for which none of the three is
    // used and the default picture remains.
    const struct {
        const char* game;
        std::string picture;
    } cases[] = {{"vxzzmj", desk + "desk_mj_1.png"},
                 {"pdk", desk + "desk_porker_1.png"},
                 {"phz", desk + "desk_zipai_2.png"},
                 {"tosk", RoomPanel::defaultTablePicture("tosk")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        handOver(waitingRoom({kMe, "2", "3"}, "2", c.game));
        eng::Node* panel = PanelManager::getInstance().getPanel("RoomPanel");
        ASSERT_NE(panel, nullptr);
        eng::Node* bg = panel->getChildByName("tableBg");
        ASSERT_NE(bg, nullptr);
        eng::Node* cloth = bg->getChildByName("back");
        // A worn cloth is added as the child "back" of the background; without one the background
        // sprite itself carries the picture.
        const auto* sprite = dynamic_cast<const eng::Sprite*>(cloth ? cloth : bg);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getTexture(), textureOf(c.picture));
        EXPECT_EQ(cloth != nullptr, std::string(c.game) != "tosk") << "tosk keeps the default picture";
        LobbyPanels::close("RoomPanel");
        advance(0.5);
    }
    // Games may share a default picture: "vxzzmj" and "csmj" do, while "xq" has another.
    EXPECT_EQ(RoomPanel::defaultTablePicture("vxzzmj"), RoomPanel::defaultTablePicture("csmj"));
    EXPECT_NE(RoomPanel::defaultTablePicture("vxzzmj"), RoomPanel::defaultTablePicture("xq"));
}

// Without a worn or default cloth for the type the answer has no id: the default stays.
TEST_F(WaitingRoom, NoClothForTheTypeKeepsTheDefaultPicture) {
    // Both sources are emptied, the default cloths and the configured ones, before the room opens;
    // the check below confirms that no cloth is left for the type.
    AttiredController::getInstance().setAttiredResLib(Json::object());  // no default cloths
    AttiredController::getInstance().processAttriedConfigData({{"attiredConfigList", Json::array()}});
    ASSERT_FALSE(AttiredController::getInstance().getUsingDeskByTableType(CMNEnums::AttiredTableType::PORKER));
    handOver(waitingRoom({kMe, "2", "3"}, "2", "pdk"));
    eng::Node* bg = PanelManager::getInstance().getPanel("RoomPanel")->getChildByName("tableBg");
    ASSERT_NE(bg, nullptr);
    // The background itself is compared, because no cloth is laid over it here.
    const auto* sprite = dynamic_cast<const eng::Sprite*>(bg);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(),
              ResManager::getInstance().loadSprite(RoomPanel::defaultTablePicture("pdk"))->getTexture());
}

TEST_F(WaitingRoom, ASeatlessPlayerLeavesTheOwnSeatAlone) {
    // Player 9 is listed but holds no seat: the room keeps him at view 1, where only the own
    // player may be drawn.
    Json room = waitingRoom({kMe, "2", ""}, "2");
    // Added to the players but not to the seats, so the room data names a player whose place
    // cannot be found. View 3, the free seat, must not be given to him either.
    room["players"].push_back(player("9"));
    handOver(room);
    EXPECT_EQ(seatedAt(1), kMe);
    EXPECT_EQ(seatedAt(3), "");
    // The same room once more as a sit-down, since that message updates seats that are already
    // there instead of building them.
    rooms().processSitDown({{"room", room}});
    EXPECT_EQ(seatedAt(1), kMe);
}

TEST_F(WaitingRoom, OneTapAnywhereClosesTheDistancePanel) {
    // Handing over a room gives the controller a current one. Its panel is then closed, so the
    // distance panel stands alone.
    handOver(waitingRoom({kMe, "2", "3"}, "2"));
    LobbyPanels::close("RoomPanel");
    advance(0.5);
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_OPENGPSPANEL);
    // Besides an active panel the wait asks for its child "cover", so that the tap does not come
    // before it is there.
    ASSERT_TRUE(pumpUntil([] {
        BasePanel* panel = LobbyPanels::find("GameRoomGPSPanel");
        return panel && panel->isActive() && panel->getChildByName("cover");
    }));
    // A bare point on the screen instead of a named button.
    hd_->tap({40, 40});
    advance(0.5);
    EXPECT_EQ(LobbyPanels::find("GameRoomGPSPanel"), nullptr);
}

TEST_F(WaitingRoom, RuleLinesStackUnderTheHeadingInTheTemplatesOrderSkippingBrokenOnes) {
    const Json lines = Json::array({{{"title", "局数"}, {"msg", "8局"}},
                                    {{"title", "胡息"}},
                                    {{"title", "玩法"}, {"msg", "红黑点，一点红，十三红，十红以上加倍"}}});
    // Built directly from the lines, with no panel or template involved.
    RoomRuleNode rules(lines);
    std::vector<const eng::Node*> shown;
    // The node also holds its heading among the children, so the rule lines are picked out by
    // name. They come in the order they were made, the last line first.
    for (const auto& child : rules.getChildren()) {
        if (child->getName() == "rule") shown.push_back(child.get());
    }
    ASSERT_EQ(shown.size(), 2u) << "the line without a message is skipped";
    EXPECT_FLOAT_EQ(shown[0]->getPositionY(), 5) << "built from the last line up";
    // The line below has a long text. Its real height is added, so the one above must clear it
    // however many rows the text takes.
    EXPECT_GT(shown[1]->getPositionY(), shown[0]->getPositionY() + shown[0]->getContentSize().height)
        << "the first line stands above the second";
    const eng::Node* heading = rules.getChildByName("title");
    ASSERT_NE(heading, nullptr);
    EXPECT_GT(heading->getPositionY(), shown[1]->getPositionY());
    EXPECT_FLOAT_EQ(rules.getContentSize().width, RoomRuleNode::WIDTH);
    // The node's height has to take in the heading, its topmost part.
    EXPECT_GT(rules.getContentSize().height, heading->getPositionY());
}

TEST_F(WaitingRoom, TitlePicturesFollowTheTemplateName) {
    // The picture is chosen by the template's name, not by the game's key.
    EXPECT_EQ(RoomPlayerNode::titlePicture("跑胡子"), "lobby/gamesName/6.png");
    EXPECT_EQ(RoomPlayerNode::titlePicture(RoomPanel::REGIONAL_TEMPLATE_NAME), "lobby/gamesName/2.png");
    // Two names may lead to one picture.
    EXPECT_EQ(RoomPlayerNode::titlePicture("十五张玩法"), RoomPlayerNode::titlePicture("十六张玩法"));
    // An unknown name yields an empty path instead of some stand-by picture, so a caller has to
    // reckon with having no title to draw.
    EXPECT_EQ(RoomPlayerNode::titlePicture("没有这个玩法"), "");
}

}  // namespace
