/*
 * Runs the waiting room screen: table picture, top bar, seats, rules and ready buttons. The
 * constructor puts up a default table picture and asks for the worn cloth, and onLoad then fills
 * the layout. Room state is not stored here: each method fetches the current room through data()
 * and copes with there being none. Clicks go out as controller calls or events, while ready
 * changes come back through an event to onPlayerReady.
 */
#include "lobby/views/panel/room/RoomPanel.h"

#include "club/config/ClubEventConfig.h"
#include "common/config/AttiredEnums.h"
#include "common/config/CMNEventConfig.h"
#include "common/config/ResConfig.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventCallbacks.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/manager/ResManager.h"
#include "core/util/AdaptiveUtil.h"
#include "core/util/ScreenMetrics.h"
#include "core/view/ViewRegistry.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/ListView.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/model/RoomData.h"
#include "lobby/views/common/TableCloth.h"
#include "lobby/views/panel/room/RoomPlayerNode.h"
#include "lobby/views/panel/room/RoomRuleNode.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"

namespace {

constexpr int kBackdropZ = -10;
const char* const kTopNodes[] = {"txt", "roomBack", "roomNum", "btn_copy", "btn_back"};

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = RoomPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_1;
    o.clearMask = true;
    return o;
}

}  // namespace

RoomPanel::RoomPanel() : BasePanel("RoomPanel", options()) {
    init();
}

void RoomPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(
        MODULE_PATH, [](const Json&) -> std::unique_ptr<BasePanel> { return std::make_unique<RoomPanel>(); });
}

// Fetched anew on each use, as the current room can change or end while the panel is open. Callers
// must check for null.
RoomData* RoomPanel::data() const {
    return LobbyRoomController::getInstance().getCurRoom();
}

// Gives null both before a layout exists and for a path the layout lacks, so each caller tests the
// result and skips that node.
eng::Node* RoomPanel::find(const std::string& path) const {
    return layout() ? layout()->getChildByPath(path) : nullptr;
}

// An empty or unlisted key falls through to the second picture: "csmj" gives attired_deskbg_9.jpg,
// while "pdk" and "" give attired_deskbg_5.jpg.
std::string RoomPanel::defaultTablePicture(const std::string& game) {
    const bool mahjong = game == "vxhzmj" || game == "vxzzmj" || game == "csmj";
    return std::string(ResConfig::COMMON_ATTIRED_DESK) + (mahjong ? "attired_deskbg_9.jpg" : "attired_deskbg_5.jpg");
}

// The three keys grouped under MJ are the ones defaultTablePicture tests for, so a new key of that
// kind has to be added in both places.
int RoomPanel::tableTypeOf(const std::string& game) {
    if (game == "pdk") return CMNEnums::AttiredTableType::PORKER;
    if (game == "phz") return CMNEnums::AttiredTableType::ZIPAI;
    if (game == "vxhzmj" || game == "vxzzmj" || game == "csmj") return CMNEnums::AttiredTableType::MJ;
    return 0;
}

void RoomPanel::init() {
    const RoomData* room = data();
    const std::string game = room ? room->getGameApp() : std::string();
    auto table = ResManager::getInstance().loadSprite(defaultTablePicture(game));
    AdaptiveUtil::adaptFillIpad(table.get());
    sp = addChild(std::move(table), kBackdropZ, "tableBg").getRef();
    // Type 0 skips the request, so a game without a cloth type keeps the default picture.
    if (const int type = tableTypeOf(game)) {
        TableCloth::askWorn(*this, type, [this](const Json& id) { updateBg(id, false); });
    }
}

void RoomPanel::updateBg(const Json& value, bool isPath) {
    std::unique_ptr<eng::Node> back;
    if (isPath) {
        // A value that is no string, or an empty one, leaves the present table picture untouched,
        // because nothing has been added or removed yet.
        if (!value.is_string() || value.get<std::string>().empty()) return;
        back = ResManager::getInstance().loadSprite(value.get<std::string>());
        AdaptiveUtil::adaptFillIpad(back.get());
    } else {
        back = TableCloth::clothNode(value);
    }
    // Goes in at the same negative depth as the first picture, which keeps it behind the panel's
    // other content.
    addChild(std::move(back), kBackdropZ, "tableBg");
    if (eng::Node* old = sp.get()) old->removeFromParent();
    sp = {};
}

void RoomPanel::onLoad() {
    EventUtils::registeEventListener("RoomPanel", LobbyEventConfig::PLAYER_READY_STATUS,
                                     [this](Json& e) { onPlayerReady(e.value("data", Json())); });
    const RoomData* room = data();
    if (eng::Node* holder = find("playerNode"); holder && room) {
        _playerLayer = holder->addChild(std::make_unique<RoomPlayerNode>(false, room->getMaxPlayerNum())).getRef();
    }
    // The positions must be recorded before initTop, because updateBtn moves the nodes and skips a
    // name that has no entry. Two numbers in braces make a Json array, with x at index 0 and y at
    // index 1.
    for (const char* name : kTopNodes) {
        if (eng::Node* n = find(std::string("top/") + name)) origins_[name] = {n->getPositionX(), n->getPositionY()};
    }
    initTop();
    initBottom();
    if (auto* list = dynamic_cast<eng::ListView*>(find("ruleNode/list")); list && room) {
        list->pushBackCustomItem(std::make_unique<RoomRuleNode>(*room));
    }
}

void RoomPanel::initTop() {
    // Takes a controller method without arguments and looks the controller up at the time of the
    // click. A button missing from the layout is passed over.
    auto bind = [this](const char* path, void (LobbyRoomController::*op)()) {
        if (eng::Node* n = find(path)) NodeEx::addNodeClick(*n, [op] { (LobbyRoomController::getInstance().*op)(); });
    };
    bind("top/btn_copy", &LobbyRoomController::copyRoomCode);
    bind("top/btn_diss", &LobbyRoomController::leaveRoom);
    bind("top/btn_back", &LobbyRoomController::backFromRoom);
    updateBtn();
    if (auto* num = dynamic_cast<eng::Label*>(find("top/roomNum")); num && data())
        num->setString(data()->getRoomCode());
}

void RoomPanel::updateBtn() {
    const RoomData* room = data();
    const auto me = room ? room->getMyPlayer() : nullptr;
    const bool creator = me && me->isCreator();
    if (eng::Node* diss = find("top/btn_diss")) diss->setVisible(creator);
    for (const char* name : kTopNodes) {
        eng::Node* n = find(std::string("top/") + name);
        if (!n || !origins_.contains(name)) continue;
        const std::string key = name;
        // The shift is added to the recorded position, not the present one, so repeated calls do
        // not add up. For a player who is not the creator, a copy button recorded at x 500 goes to
        // 553, a back button at 100 to 47, and the other nodes move right by 43. A creator gets
        // shift 0, which puts the nodes back.
        float shift = 0;
        if (!creator) {
            shift = key == "btn_copy" ? BUTTON_SHIFT : key == "btn_back" ? -BUTTON_SHIFT : ROOM_NUM_SHIFT;
        }
        n->setPosition({origins_[name][0].get<float>() + shift, origins_[name][1].get<float>()});
    }
}

void RoomPanel::initBottom() {
    const RoomData* room = data();
    if (!room) return;
    const bool club = room->isClubRoom();
    if (eng::Node* n = find("bottomRight/club")) n->setVisible(club);
    if (eng::Node* n = find("bottomRight/normal")) n->setVisible(!club);
    // Both groups are wired, though only one is visible, so the same button names must mean the
    // same thing in each.
    for (const char* group : {"bottomRight/normal/", "bottomRight/club/"}) {
        const std::string g = group;
        if (eng::Node* n = find(g + "btn_ready")) {
            NodeEx::addNodeClick(*n, [] { EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_READYGAME, true); });
        }
        if (eng::Node* n = find(g + "btn_cancel")) {
            NodeEx::addNodeClick(*n, [] { EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_READYGAME, false); });
        }
        if (eng::Node* n = find(g + "btn_invite")) {
            NodeEx::addNodeClick(*n, [this] {
                // The room is read at the click, not when the button is wired, so an invite
                // carries its present data and nothing is sent once the room is gone.
                if (const RoomData* r = data()) {
                    EventUtils::dispatchEvent(
                        LobbyEventConfig::LOBBY_EVT_SHARE,
                        {{"shareFuncType", LobbyEnums::ShareFuncType::INVITE_JOIN_ROOM}, {"data", r->serverData()}});
                }
            });
        }
    }
    if (eng::Node* n = find("bottomRight/club/btn_club")) {
        NodeEx::addNodeClick(*n, [this] {
            const RoomData* r = data();
            if (!r || !r->serverData().contains("clubInfo")) return;
            EventUtils::dispatchEvent(CLUB_EVENT_OPEN_FRIEND_LIST,
                                      {{"clubInfo", r->serverData()["clubInfo"]}, {"room", r->serverData()}});
        });
    }
    // Null stands for no particular player: it passes the guid test in onPlayerReady and sets the
    // buttons from the local player's own state.
    onPlayerReady(nullptr);
}

void RoomPanel::onPlayerReady(const Json& player) {
    const RoomData* room = data();
    const auto me = room ? room->getMyPlayer() : nullptr;
    if (!me) return;
    // The event also reports other players, whose ready state must not switch the local player's
    // buttons. An object without a guid counts as an empty id.
    if (player.is_object() && player.value("guid", std::string()) != me->getPlayerUid()) return;
    for (const char* group : {"bottomRight/normal/", "bottomRight/club/"}) {
        const std::string g = group;
        if (eng::Node* n = find(g + "btn_ready")) n->setVisible(!me->isReady());
        if (eng::Node* n = find(g + "btn_cancel")) n->setVisible(me->isReady());
    }
}

// Redraws everything that depends on the room's players. The seats are rebuilt rather than updated
// because each seat fixes its creator flag when it is made, and updateBtn follows a change of
// creator in the top bar.
void RoomPanel::updateUI() {
    auto* seats = dynamic_cast<RoomPlayerNode*>(_playerLayer.get());
    if (seats) seats->rebuild();
    updateBtn();
    onPlayerReady(nullptr);
}

void RoomPanel::onDestroy() {
    // The name must match the one used for registering in onLoad, as that listener captures this
    // and must not outlive the panel.
    EventUtils::removeAllListeners("RoomPanel");
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_GAME_CHECK_DISMISS);
}
