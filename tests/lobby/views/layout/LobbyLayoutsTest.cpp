// The lobby's and the rooms' layouts as the views bind them: named nodes with their kind and
// size, the seat layers' distance labels, and the names that must resolve as they stand.
#include <gtest/gtest.h>

#include "config/AppConfig.h"
#include "core/gui/CreatorLoader.h"
#include "core/manager/ResManager.h"
#include "engine/core/Director.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/skeleton/SkeletonAnimation.h"
#include "support/engine/HeadlessDirector.h"

namespace {

enum class Kind { Node, Sprite, Label, List, Skeleton };

// The casts also accept derived classes. Kind::Node takes the default branch and accepts whatever
// node was found, so such a row checks the path and perhaps the size.
bool isKind(const eng::Node& n, Kind k) {
    switch (k) {
        case Kind::Sprite:
            return dynamic_cast<const eng::Sprite*>(&n) != nullptr;
        case Kind::Label:
            return dynamic_cast<const eng::Label*>(&n) != nullptr;
        case Kind::List:
            return dynamic_cast<const eng::ListView*>(&n) != nullptr;
        case Kind::Skeleton:
            return dynamic_cast<const eng::SkeletonAnimation*>(&n) != nullptr;
        default:
            return true;
    }
}

class LobbyLayouts : public ::testing::Test {
protected:
    // The member `hd` is declared further down but is constructed before this body runs, so its
    // director can be used here. The design resolution and the three resource maps are set before
    // a test builds its first layout.
    LobbyLayouts() {
        AppConfig::applyDesignResolution(hd.director());
        ResManager& res = ResManager::getInstance();
        for (const char* map : {"common.TextureMap", "lobby.TextureMap", "club.TextureMap"}) res.addResMap(map);
    }
    std::unique_ptr<eng::Node> build(const std::string& layout) {
        // The lobby's layouts are searched first and the club's after them, so a name found in
        // both would give the lobby's. An unknown name gives null, which the tests assert on.
        auto doc = CreatorLoader::readLayout("lobby.layout." + layout);
        if (!doc) doc = CreatorLoader::readLayout("club.layout." + layout);
        if (!doc) return nullptr;
        // The caller owns the tree. Nodes looked up in it are plain pointers that are valid only
        // while the root is kept.
        return CreatorLoader::buildTree(hd.director(), *doc, layout);
    }

    // Trees are built on this director. They are locals of the tests and so are gone before it is
    // destroyed.
    eng::test::HeadlessDirector hd;
};

// Views look their nodes up by these names, so renaming or moving one in a layout has to fail
// here. A path goes down one level per slash: "btn_agree/txt" is the label inside the button.
TEST_F(LobbyLayouts, NamedNodesHaveTheirKindsAndSizes) {
    struct Row {
        const char* layout;
        const char* path;
        Kind kind;
        float w = 0, h = 0;  // 0: any size
    };
    // The blank at the end of "layout_gold_lobby_scene " belongs to the name; trimming it would
    // make build() return null.
    const Row rows[] = {
        {"layout_lobby_bg", "lobby_bg", Kind::Sprite, 1624, 750},
        {"layout_lobby_bg", "effect_pangzi", Kind::Skeleton},
        {"layout_lobby_scene", "top/txt_gold", Kind::Label},
        {"layout_lobby_scene", "bottom/btn_task/red", Kind::Skeleton},
        {"layout_lobby_scene", "bottom/btn_chat/red", Kind::Sprite},
        {"layout_lobby_scene", "center/btn_tea/clubName", Kind::Label},
        {"layout_lobby_scene", "ltNode/bindWxnode/btn", Kind::Sprite},
        {"layout_lobby_scene", "rightNode/btnGoldLobby", Kind::Node},
        {"layout_gold_lobby_scene ", "center/mask/goldRoomAniNode/peopleLabel", Kind::Label},
        {"layout_gold_lobby_scene ", "ltNode/gtNode/gt_btn", Kind::Sprite},
        {"layout_gold_lobby_scene ", "lbNode/gameIcon", Kind::Sprite},
        {"layout_gold_lobby_bg", "pdk", Kind::Sprite},
        {"layout_lobby_calendar_item", "item", Kind::Node, 60, 60},
        {"layout_lobby_calendar_panel", "txt_1", Kind::Label},
        {"layout_lobby_select_game_panel", "list", Kind::List, 290, 306},
        {"layout_lobby_select_game_item", "item", Kind::Node, 294, 68},
        {"layout_more_game_panel", "gameList/pdkBtn", Kind::Node},
        {"layout_dismissRoom_panel", "btn_agree/txt", Kind::Label},
        {"layout_dismissVote_panel", "list", Kind::List},
        {"layout_dismissVote_item", "item/icon2", Kind::Sprite},
        {"layout_lobby_room_panel", "ruleNode/list", Kind::List, 300, 400},
        {"layout_lobby_room_panel", "bottomRight/club/btn_invite/txt", Kind::Label},
        {"layout_lobby_room_player_item", "voice/3", Kind::Sprite},
        {"layout_lobby_room_info_item", "gameRound", Kind::Label},
        {"layout_lobby_room_playerInfo_item", "player_4", Kind::Node},
        {"layout_lobby_room_playback_result", "node/roomNode", Kind::Node},
        {"layout_lobby_calendar_panel", "list", Kind::Node, 448, 384},
        {"layout_lobby_room_record_panel", "show/list", Kind::Node, 1274, 544},
        {"layout_lobby_room_record_panel", "btn_search/gray/txt", Kind::Label},
        {"layout_lobby_room_record_item", "btn_shareText/txt", Kind::Label},
        {"layout_lobby_room_record_item", "player_4", Kind::Node},
        {"layout_lobby_room_record_player_item", "head", Kind::Node, 98, 98},
        {"layout_lobby_room_result_panel", "playerNode", Kind::Node},
        {"layout_lobby_room_score_item", "score_4", Kind::Label},
        {"layout_room_playback_panel", "codeEdit", Kind::Node},
        {"layout_room_playback_item", "btn_share/txt", Kind::Label},
        {"layout_share_panel", "title/txt", Kind::Label},
        {"layout_share_panel_portrait", "btn_quillo", Kind::Sprite},
        {"layout_club_join_club", "NOBG/label", Kind::Label},
    };
    for (const Row& row : rows) {
        // Built anew for each row, even where rows share a layout, so a row stands alone and the
        // message names its layout and path.
        auto root = build(row.layout);
        ASSERT_NE(root, nullptr) << row.layout;
        const eng::Node* n = root->getChildByPath(row.path);
        ASSERT_NE(n, nullptr) << row.layout << " " << row.path;
        EXPECT_TRUE(isKind(*n, row.kind)) << row.layout << " " << row.path;
        // The width alone decides whether the size is checked, so a row that gives a size needs
        // both numbers.
        if (row.w > 0) {
            EXPECT_EQ(n->getContentSize().width, row.w) << row.layout << " " << row.path;
            EXPECT_EQ(n->getContentSize().height, row.h) << row.layout << " " << row.path;
        }
    }
    // This layout is looked up by the same build() call as the lobby's, so the test needn't know
    // which of the two places holds it.
    auto keypad = build("layout_club_join_club");
    EXPECT_EQ(keypad->getChildByName("numbers")->getChildrenCount(), 12u) << "the keys by position";
}

TEST_F(LobbyLayouts, SeatLayersHideEveryDistanceAndTurnTheFacingOnes) {
    // One label for each pair of views, lower number first. That makes n * (n - 1) / 2 labels: 1
    // for two seats, 3 for three and 6 for four.
    const std::map<int, std::vector<std::string>> labels = {
        {2, {"txt_1_2"}},
        {3, {"txt_1_2", "txt_1_3", "txt_2_3"}},
        {4, {"txt_1_2", "txt_1_3", "txt_1_4", "txt_2_3", "txt_2_4", "txt_3_4"}}};
    for (const auto& [n, names] : labels) {
        auto root = build("layout_lobby_player_" + std::to_string(n));
        ASSERT_NE(root, nullptr) << n;
        for (int view = 1; view <= n; ++view) EXPECT_NE(root->getChildByName("player" + std::to_string(view)), nullptr);
        // A layer must not have a place more than its number of seats.
        EXPECT_EQ(root->getChildByName("player" + std::to_string(n + 1)), nullptr);
        for (const std::string& name : names) {
            const eng::Node* label = root->getChildByName(name);
            ASSERT_NE(label, nullptr) << n << " " << name;
            // The labels start hidden, so a distance can't show before a view turns it on.
            EXPECT_FALSE(label->isVisible()) << n << " " << name;
            // Facing here means one above the other: views 1 and 2 of two seats, 1 and 3 of four.
            // Views 2 and 4 are opposite each other as well, but side by side, so txt_2_4 stays
            // unturned.
            const bool facing = (n == 2 && name == "txt_1_2") || (n == 4 && name == "txt_1_3");
            // Compares two truth values, so it checks both ways: a facing label must be turned by
            // some angle, and the others by exactly none.
            EXPECT_EQ(label->getRotation() != 0, facing) << n << " " << name;
        }
        // View 1 at the bottom, the next counter-clockwise: to the right for 3 and 4 seats.
        const eng::Vec2 own = root->getChildByName("player1")->getPosition();
        const eng::Vec2 next = root->getChildByName("player2")->getPosition();
        // y grows upwards, so the smaller value is the lower place.
        EXPECT_LT(own.y, next.y) << n;
        // With two seats the other player sits across the table, and left or right isn't checked.
        if (n > 2) EXPECT_GT(next.x, own.x) << n;
    }
}

TEST_F(LobbyLayouts, TheTrailingBlankAndTheDoubledExtensionResolveAsTheyStand) {
    EXPECT_NE(build("layout_gold_lobby_scene "), nullptr);
    // Asks the loader for the lobby's name directly, so the club fallback of build() plays no part
    // in the result.
    EXPECT_EQ(CreatorLoader::readLayout("lobby.layout.layout_gold_lobby_scene"), nullptr) << "only with the blank";
    ResManager& res = ResManager::getInstance();
    // The doubled extension is the real key, and the name with a single one is unknown. Tidying
    // either side alone would break the lookup. It is an assertion because the sprite is loaded by
    // this key below.
    ASSERT_TRUE(res.getResSize("lobby/items/icon_item_gold.png.png").has_value());
    EXPECT_FALSE(res.getResSize("lobby/items/icon_item_gold.png").has_value());
    EXPECT_TRUE(res.getResCapInsets("lobby/common/lobby_xiala1_2.png").has_value()) << "drawn nine-slice";
    auto icon = res.loadSprite("lobby/items/icon_item_gold.png.png");
    // The loaded sprite has the width of a real picture, which shows that the odd name leads to an
    // image and not just to an entry in a map.
    EXPECT_EQ(icon->getContentSize().width, 52);
}

}  // namespace

// Stands after the end of the unnamed namespace, but the fixture is still visible because both are
// in the same source file.
TEST_F(LobbyLayouts, RecordFiltersTakeTheirInputModesLengthsAndHints) {
    // The mode is kept as a plain number and compared after a cast, so reordering the engine's
    // enum values would fail here.
    struct Row {
        const char* layout;
        const char* box;
        int mode, length;
        const char* hint;
    };
    // The room number and replay code fields appear in two panels and must agree in mode, length
    // and hint. The room number takes 6 characters, the length of a code such as 123456.
    const Row rows[] = {
        {"layout_lobby_room_record_panel", "roomEdit", 2, 6, "输入房间号"},
        {"layout_lobby_room_record_panel", "playuidEdit", 0, 16, "请输入玩家ID或昵称"},
        {"layout_lobby_room_record_panel", "checkEdit", 2, 13, "请输入回放码"},
        {"layout_room_playback_panel", "roomEdit", 2, 6, "输入房间号"},
        {"layout_room_playback_panel", "codeEdit", 2, 13, "请输入回放码"},
    };
    for (const Row& row : rows) {
        auto root = build(row.layout);
        ASSERT_NE(root, nullptr) << row.layout;
        auto* box = dynamic_cast<eng::EditBox*>(root->getChildByName(row.box));
        // Fails both when the name is missing and when the node is of another type, since the cast
        // gives null in either case.
        ASSERT_NE(box, nullptr) << row.layout << " " << row.box;
        EXPECT_EQ(static_cast<int>(box->getInputMode()), row.mode) << row.box;
        // The same flag is expected for all the boxes, so it has no column in the table.
        EXPECT_EQ(static_cast<int>(box->getInputFlag()), 5) << row.box;
        EXPECT_EQ(box->getMaxLength(), row.length) << row.box;
        EXPECT_EQ(box->getPlaceHolder(), row.hint) << row.box;
    }
    // A fresh tree, so the visibility read here is what the layout itself sets before a view has
    // touched it.
    auto panel = build("layout_lobby_room_record_panel");
    EXPECT_FALSE(panel->getChildByName("show")->isVisible()) << "shown once records arrive";
    EXPECT_FALSE(panel->getChildByPath("btn_search/gray")->isVisible());
}
