// The share panel's titles and channel row, and the result picture of a finished room.
#include "common/controller/FuncOpenCheck.h"
#include "core/event/EventUtils.h"
#include "core/manager/ResManager.h"
#include "engine/draw/Sprite.h"
#include "lobby/controller/ShareController.h"
#include "lobby/model/RoomRecordData.h"
#include "lobby/views/LobbyTestBed.h"
#include "lobby/views/panel/share/SharePanel.h"
#include "lobby/views/panel/share/SharePlayItem.h"
#include "lobby/views/panel/share/ShareRoomResultClipNode.h"
#include "lobby/views/panel/share/ShareTextItem.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"

namespace {

namespace S = LobbyEnums::ShareFuncType;

// A finished room of the players (guid, score, rank); the first has statistics.
Json record(const std::vector<std::tuple<std::string, int, int>>& players) {
    // The list keeps the order given, and the first entry doubles as the room's owner below.
    Json list = Json::array();
    for (const auto& [guid, score, rank] : players) {
        list.push_back({{"guid", guid}, {"nickname", "player" + guid}, {"score", score}, {"rank", rank}});
    }
    // players[0] is read without a check, so a caller has to pass at least one player. The others
    // get no entry here, so their cards have to cope with missing statistics.
    Json scoreInfo = Json::array({{{"guid", std::get<0>(players[0])}, {"winNum", 3}, {"zhaNiao", 1}, {"dianPao", 0}}});
    // The statistics go into finalInfo as text, because dump() turns the array into a string that
    // the reader has to parse again. The round and totalRound are both 8, which gives the "8/8局"
    // of the picture's head.
    return {{"code", 654321},
            {"game", "phz"},
            {"round", 8},
            {"owner", std::get<0>(players[0])},
            {"endTime", 1700000000000},
            {"config", {{"totalRound", 8}, {"paymentType", 10}}},
            {"players", list},
            {"finalInfo", {{"scoreInfo", scoreInfo.dump()}}}};
}

// Enters the lobby before a test and offers lookups into built nodes. The helpers hand out raw
// pointers, so the picture or panel they come from has to outlive their use.
class Share : public LobbyTestBed {
protected:
    void SetUp() override { enterLobby(); }

    // Walks the direct children of the layout's "node" and keeps those that are cards, in child
    // order, so index 0 is the first player's card. The cast drops whatever else is attached
    // there.
    static std::vector<SharePlayItem*> cards(ShareRoomResultClipNode& picture) {
        std::vector<SharePlayItem*> out;
        for (const auto& child : picture.layout()->getChildByName("node")->getChildren()) {
            if (auto* card = dynamic_cast<SharePlayItem*>(child.get())) out.push_back(card);
        }
        return out;
    }
    // A missing node or one that is not a sprite gives null, so a comparison with a loaded texture
    // fails as an ordinary expectation.
    static const eng::Texture2D* textureOf(eng::Node* node) {
        auto* sprite = dynamic_cast<eng::Sprite*>(node);
        return sprite ? sprite->getTexture().get() : nullptr;
    }
    // The address serves for comparison by identity, not for use. An equal result therefore needs
    // ResManager to hand out one texture object for one path.
    static const eng::Texture2D* textureOf(const std::string& path) {
        auto probe = ResManager::getInstance().loadSprite(path);
        return probe->getTexture().get();
    }
};

// The titles are asked for without a panel. The next test finds the value for SHARE_FREE_WEB again
// on the open panel's title node.
TEST_F(Share, TitlesFollowTheContentKind) {
    EXPECT_EQ(ShareController::getTitleImgByType(S::INVITE_JOIN_ROOM), "邀 请");
    EXPECT_EQ(ShareController::getTitleImgByType(S::SHARE_FREE_WEB), "邀 请") << "a club invitation";
    EXPECT_EQ(ShareController::getTitleImgByType(S::SHARE_DOWNLOAD), "分享下载");
    EXPECT_EQ(ShareController::getTitleImgByType(S::SHARE_RECORD_IMG), "分 享");
}

TEST_F(Share, TheShownChannelsStandInARowAndTheClosedOneHides) {
    // The mask is set before the panel is asked for, so the panel is built with the QQ channel
    // already closed.
    FuncOpenCheck::getInstance().setMaskMap(Json::array({FuncOpenCheck::QQ_SHARE}));
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_SHARE,
                              {{"shareFuncType", S::SHARE_FREE_WEB}, {"data", {{"url", "https://example.org"}}}});
    // The button is waited for along with the panel, because the lookups below use their nodes
    // without a null check.
    ASSERT_TRUE(pumpUntil([] { return LobbyPanels::find("SharePanel") && panelNode("SharePanel", "btn_wechat"); }));
    advance(0.5);
    EXPECT_EQ(textOf(panelNode("SharePanel", "title/txt")), "邀 请");
    // Shown channels stand 200 apart around x = -23, so two of them come to -123 and 77. The
    // hidden QQ button keeps no gap: the button after it moves up to the second place, and its
    // caption moves with it.
    EXPECT_FLOAT_EQ(panelNode("SharePanel", "btn_wechat")->getPositionX(), -123);
    EXPECT_FLOAT_EQ(panelNode("SharePanel", "btn_quillo")->getPositionX(), 77);
    EXPECT_FLOAT_EQ(panelNode("SharePanel", "txt_3")->getPositionX(), 77);
    EXPECT_FALSE(panelNode("SharePanel", "btn_qq")->isVisible());
    EXPECT_FALSE(panelNode("SharePanel", "txt_2")->isVisible());
    shoot("share_panel");
    tapNode(panelNode("SharePanel", "btn_quillo"));
    advance(0.5);
    EXPECT_EQ(LobbyPanels::find("SharePanel"), nullptr) << "a channel closes the panel";
    // buttonX takes a place in the row and the number of shown buttons. With three, place 0 is -23
    // - 200 = -223 and place 2 is -23 + 200 = 177.
    EXPECT_FLOAT_EQ(SharePanel::buttonX(0, 3), -223);
    EXPECT_FLOAT_EQ(SharePanel::buttonX(2, 3), 177);
}

TEST_F(Share, TwoCardsStandCentredWithTheWinnersLookAndSignedScores) {
    auto data = std::make_shared<const RoomRecordData>(record({{"u1", 12, 1}, {"u2", -3, 5}}));
    ShareRoomResultClipNode picture(data);
    const std::vector<SharePlayItem*> shown = cards(picture);
    ASSERT_EQ(shown.size(), 2u);
    // The two centres mirror each other around x = 0, which is what centres the pair.
    EXPECT_FLOAT_EQ(shown[0]->getPositionX(), -207);
    EXPECT_FLOAT_EQ(shown[1]->getPositionX(), 207);
    EXPECT_EQ(textOf(picture.layout()->getChildByPath("top/room")), "654321");
    // The record carries the key "phz", and the picture shows the game's display name for it.
    EXPECT_EQ(textOf(picture.layout()->getChildByPath("top/game")), "跑胡子");
    EXPECT_EQ(textOf(picture.layout()->getChildByPath("top/round")), "8/8局");

    eng::Node* winner = shown[0]->layout();
    // Rank 1 has a background and a rank picture of its own. The second card, below, shows what a
    // player without that rank gets.
    EXPECT_EQ(textureOf(winner->getChildByName("back")), textureOf("lobby/panel/gameResult/3.png"));
    EXPECT_EQ(textureOf(winner->getChildByName("rank")), textureOf("lobby/panel/gameResult/5.png"));
    EXPECT_EQ(textOf(winner->getChildByName("score")), "+12");
    eng::Node* lines = winner->getChildByName("list");
    // The test has to stop here when the list is empty, since the next line reads its first child.
    ASSERT_GT(lines->getChildrenCount(), 0u);
    auto* first = dynamic_cast<ShareTextItem*>(lines->getChildren()[0].get());
    ASSERT_NE(first, nullptr);
    auto* name = dynamic_cast<eng::Label*>(first->layout()->getChildByName("name"));
    // A label holds its text colour and its node colour separately, so both are checked for the
    // same three values.
    EXPECT_EQ(name->getTextColor(), (eng::Color4B{141, 106, 60, 255}));
    EXPECT_EQ(name->getColor(), (eng::Color3B{141, 106, 60}));
    EXPECT_FLOAT_EQ(first->getPositionY(), 126 - 42);

    eng::Node* other = shown[1]->layout();
    EXPECT_EQ(textureOf(other->getChildByName("back")), textureOf("lobby/panel/gameResult/2.png"));
    EXPECT_EQ(textureOf(other->getChildByName("rank")), textureOf("lobby/panel/gameResult/4.png"))
        << "rank 5 keeps the layout's picture";
    EXPECT_EQ(textOf(other->getChildByName("score")), "-3");

    // A plus sign goes to positive scores alone: zero stays bare and a negative number brings its
    // own minus.
    EXPECT_EQ(SharePlayItem::scoreText(0), "0");
    EXPECT_EQ(SharePlayItem::scoreText(12), "+12");
    EXPECT_EQ(SharePlayItem::scoreText(-3), "-3");
    // The spacing falls from 100 to 50 to 10 as the cards go from two to four. A single card has
    // no neighbour, so its spacing is 0.
    const std::pair<std::size_t, float> spacing[] = {{1, 0}, {2, 100}, {3, 50}, {4, 10}};
    for (const auto& [n, s] : spacing) EXPECT_FLOAT_EQ(ShareRoomResultClipNode::spacingFor(n), s) << n;
}

}  // namespace
