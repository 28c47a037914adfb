/*
 * Draws the players of the current room at their seats and keeps seats, distances and voice in
 * step with room events. Each view number from 1 to maxPlayers_ has a holder node in the layout,
 * and _players maps that number, as text, to the item drawn there. Joins and rebuilds go through
 * _addPlayer, which takes the player from the room, so the room must be up to date before the
 * event arrives. After any change of seats onPlayerLocation has to run, since the distance labels
 * belong to the layout and not to the items.
 */
#include "lobby/views/panel/room/RoomPlayerNode.h"

#include "common/controller/LoginController.h"
#include "common/model/UserData.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/manager/ResManager.h"
#include "core/util/MathUtils.h"
#include "core/util/ScreenMetrics.h"
#include "core/util/StringUtil.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "lobby/config/LobbyResConfig.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/model/RoomData.h"
#include "lobby/views/common/LobbyPicture.h"
#include "lobby/views/panel/room/RoomPanel.h"
#include "lobby/views/panel/room/RoomPlayerItem.h"
#include "names/LobbyEventConfig.h"
#include "voice/VoiceInitRequest.h"
#include "voice/views/VoiceNode.h"

namespace {

const std::pair<const char*, const char*> kTitles[] = {
    {"多红对", "1.png"},     {"红黑点", "3.png"},    {"红中麻将", "4.png"},    {"十六张玩法", "5.png"},
    {"十五张玩法", "5.png"}, {"跑胡子", "6.png"},    {"全名堂6-8番", "7.png"}, {"全名堂8-10番", "8.png"},
    {"长沙麻将", "9.png"},   {"转转麻将", "10.png"}, {"象棋包干", "11.png"},   {"象棋经典", "12.png"},
};
constexpr const char* kGamesNamePath = LobbyResConfig::LOBBY_GAMES_NAME_PATH;
constexpr eng::Color3B kNear{255, 39, 39};

// Counts of 2, 3 and 4 are kept and anything else becomes 4, so 0 and 6 both give 4. The result is
// part of the layout's name.
int clampedSeats(int maxPlayers) {
    return maxPlayers >= 2 && maxPlayers <= 4 ? maxPlayers : 4;
}

}  // namespace

// The count is clamped twice because the base class is built before maxPlayers_ has a value.
RoomPlayerNode::RoomPlayerNode(bool isInGame, int maxPlayers)
    : BaseNode("RoomPlayerNode", LAYOUT_PREFIX + std::to_string(clampedSeats(maxPlayers))),
      _isInGame(isInGame),
      maxPlayers_(clampedSeats(maxPlayers)) {}

// Registering and removing listeners both use this name, so the two have to stay the same.
std::string RoomPlayerNode::tag() const {
    return "RoomPlayerNode";
}

RoomData* RoomPlayerNode::data() const {
    return LobbyRoomController::getInstance().getCurRoom();
}

// The whole name must match. The one name kept as a constant in RoomPanel is tested first, as it
// is not in the table.
std::string RoomPlayerNode::titlePicture(const std::string& ruleName) {
    if (ruleName == RoomPanel::REGIONAL_TEMPLATE_NAME) return std::string(kGamesNamePath) + "2.png";
    for (const auto& [name, picture] : kTitles) {
        if (ruleName == name) return std::string(kGamesNamePath) + picture;
    }
    return {};
}

void RoomPlayerNode::onLoad() {
    EventUtils::registeAllListeners(
        tag(), {EventUtils::createEventCustomListener(LobbyEventConfig::PLAYER_JOIN,
                                                      [this](Json& e) { onJoinRoom(e.value("data", Json())); }),
                EventUtils::createEventCustomListener(LobbyEventConfig::PLAYER_LEAVE,
                                                      [this](Json& e) { onLeaveRoom(e.value("data", Json())); }),
                EventUtils::createEventCustomListener(
                    LobbyEventConfig::PLAYER_READY_STATUS,
                    [this](Json& e) { refreshItem(e.value("data", Json()), &RoomPlayerItem::updateReady); }),
                EventUtils::createEventCustomListener(
                    LobbyEventConfig::PLAYER_OFFLINE_STATUS,
                    [this](Json& e) { refreshItem(e.value("data", Json()), &RoomPlayerItem::updateOffline); }),
                EventUtils::createEventCustomListener(LobbyEventConfig::PLAYER_LOCATION,
                                                      [this](Json&) { onPlayerLocation(); })});
    // Comes before the seats are drawn, because _addPlayer reports a player to the voice node only
    // if _voiceNode is already set.
    initVoice();
    _initPlayers();
    const RoomData* room = data();
    const std::string ruleName = room ? room->getRuleName() : std::string();
    printLog("RoomPlayerNode", "游戏标题:%s", ruleName.c_str());
    if (eng::Node* title = layout() ? layout()->getChildByName("title") : nullptr; title && !_isInGame) {
        // Old content goes first, so a rule name without a picture leaves the title empty.
        title->removeAllChildren();
        if (const std::string picture = titlePicture(ruleName); !picture.empty()) {
            title->addChild(ResManager::getInstance().loadSprite(picture));
        }
    }
    onPlayerLocation();
    if (!_isInGame) LobbyRoomController::getInstance().gpsRun();
}

void RoomPlayerNode::onDestroy() {
    EventUtils::removeAllListeners(tag());
}

void RoomPlayerNode::initVoice() {
    const RoomData* room = data();
    // Asks for a voice node only in the waiting room, and only while none is held. The parent is
    // needed because the request is raised on it, not on this node.
    if (_isInGame || _voiceNode.get() || !room || !getParent()) return;
    const UserData* user = LoginController::getInstance().getCurUser();
    // The player list starts empty, as _addPlayer enters players one at a time. The recording
    // position is 60 in from the right: a display 1280 wide gives x 1220.
    Json props = {{"roomCode", room->getRoomCode()},
                  {"recording",
                   {{"wpos", {{"x", display().width - 60}, {"y", 100}}},
                    {"guid", LoginController::getInstance().getCurUserID()}}},
                  {"players", Json::array()}};
    VoiceInitRequest::raise(
        *getParent(),
        {{"localZOrder", 0}, {"userCode", user ? std::to_string(user->getUserCode()) : ""}, {"voiceNodeProps", props}},
        [this](VoiceNode& node) { _voiceNode = node.getRef(); });
}

// Empties the holders but leaves the distance labels as they were, so a caller that changes the
// seats must follow with onPlayerLocation.
void RoomPlayerNode::clear() {
    for (int view = 1; view <= maxPlayers_; ++view) {
        if (eng::Node* holder = layout() ? layout()->getChildByName("player" + std::to_string(view)) : nullptr)
            holder->removeAllChildren();
    }
    _players.clear();
}

void RoomPlayerNode::rebuild() {
    _initPlayers();
    onPlayerLocation();
}

// Starts from empty holders, so players who have left the room do not stay on screen. Without a
// room the seats remain empty.
void RoomPlayerNode::_initPlayers() {
    clear();
    const RoomData* room = data();
    if (!room) return;
    for (const auto& player : room->getPlayerList()) _addPlayer(player->getPlayerUid());
}

void RoomPlayerNode::_addPlayer(const std::string& userId) {
    const RoomData* room = data();
    // An id that the room does not know draws nothing.
    const auto player = room ? room->getPlayerByUid(userId) : nullptr;
    if (!player) return;
    // A player the room does not hold at his view (one without a seat keeps view 1) would
    // take another player's place; only the holder of a view is drawn there.
    if (room->getPlayerByViewId(player->getViewId()) != player) return;
    const std::string view = std::to_string(player->getViewId());
    eng::Node* holder = layout() ? layout()->getChildByName("player" + view) : nullptr;
    if (!holder) return;
    // Clearing the holder means that adding the same player twice replaces his item instead of
    // stacking a second one. View 2 uses the holder "player2" and the key "2".
    holder->removeAllChildren();
    const auto me = room->getMyPlayer();
    auto& item = holder->addChild(std::make_unique<RoomPlayerItem>(player, me && me->isCreator(), _isInGame));
    _players[view] = item.getRef();
    if (auto* voice = dynamic_cast<VoiceNode*>(_voiceNode.get())) {
        // Read after the item has been put in its holder, because a world position depends on the
        // chain of parents.
        const eng::Vec2 at = item.getVoiceWorldPos();
        voice->enterPlayer({{"wpos", {{"x", at.x}, {"y", at.y}}}, {"guid", player->getPlayerUid()}});
    }
}

void RoomPlayerNode::onJoinRoom(const Json& players) {
    // Data that is not an array counts as an empty list, so only the distances are refreshed.
    for (const Json& p : players.is_array() ? players : Json::array()) {
        if (p.is_object()) _addPlayer(p.value("guid", std::string()));
    }
    onPlayerLocation();
}

void RoomPlayerNode::onLeaveRoom(const Json& player) {
    const std::string guid = player.is_object() ? player.value("guid", std::string()) : std::string();
    for (auto it = _players.begin(); it != _players.end();) {
        auto* item = dynamic_cast<RoomPlayerItem*>(it->second.get());
        // Compares with the player held by the item, not with the room, so it still works when the
        // room has already dropped the one who left.
        if (item && item->player()->getPlayerUid() == guid) {
            // The item may be gone after this call, so it is not used again. erase returns the
            // next entry, which keeps the loop valid.
            if (eng::Node* holder = item->getParent()) holder->removeAllChildren();
            it = _players.erase(it);
        } else {
            ++it;
        }
    }
    if (auto* voice = dynamic_cast<VoiceNode*>(_voiceNode.get())) voice->exitPlayer(guid);
    onPlayerLocation();
}

// Serves the ready and offline events alike: the caller names the item method to run, and it runs
// on the seat whose player has the event's guid.
void RoomPlayerNode::refreshItem(const Json& player, void (RoomPlayerItem::*update)()) {
    const std::string guid = player.is_object() ? player.value("guid", std::string()) : std::string();
    for (auto& [view, ref] : _players) {
        auto* item = dynamic_cast<RoomPlayerItem*>(ref.get());
        if (item && item->player()->getPlayerUid() == guid) (item->*update)();
    }
}

RoomPlayerItem* RoomPlayerNode::playerItem(int viewId) const {
    auto it = _players.find(std::to_string(viewId));
    // Null means an empty view or a stored reference that no longer yields an item.
    return it == _players.end() ? nullptr : dynamic_cast<RoomPlayerItem*>(it->second.get());
}

void RoomPlayerNode::onPlayerLocation() {
    for (int i = 1; i <= maxPlayers_; ++i) {
        // Starting j above i visits each pair once. Four seats give six labels, from txt_1_2 to
        // txt_3_4.
        for (int j = i + 1; j <= maxPlayers_; ++j) {
            auto* label = layout() ? dynamic_cast<eng::Label*>(
                                         layout()->getChildByName("txt_" + std::to_string(i) + "_" + std::to_string(j)))
                                   : nullptr;
            if (!label) continue;
            const RoomPlayerItem* a = playerItem(i);
            const RoomPlayerItem* b = playerItem(j);
            // A distance needs both seats drawn and both players located; otherwise the label is
            // hidden and its old text stays unseen.
            const bool shown = a && b && a->player()->isLocation() && b->player()->isLocation();
            label->setVisible(shown);
            if (!shown) continue;
            const RoomPoint p = a->player()->getLocationPos(), q = b->player()->getLocationPos();
            const double metres = MathUtils::getInstanceByLocate(p.x, p.y, q.x, q.y);
            label->setString(StringUtil::formatDistance(metres));
            // The limit itself counts as near: 50 metres is painted in the near colour, 50.1 in
            // white.
            LobbyPicture::paint(*label, metres <= NEAR_METRES ? kNear : eng::Color3B::white());
        }
    }
    // The marks on the seats depend on the same location data, so they are refreshed along with
    // the distances.
    for (auto& [view, ref] : _players) {
        if (auto* item = dynamic_cast<RoomPlayerItem*>(ref.get())) item->updateLocation();
    }
}
