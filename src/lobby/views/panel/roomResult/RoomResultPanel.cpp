/*
 * Opens the score sheet on the room controller's current room. The factory copies that room and
 * takes the round list, and the panel keeps both until its layout has loaded. It then hangs two
 * nodes in the layout's holders: the room's facts with its rules, and the table of players. Both
 * share the one copied room.
 */
#include "lobby/views/panel/roomResult/RoomResultPanel.h"

#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/model/RoomData.h"
#include "lobby/views/panel/roomResult/RoomPlayerInfoNode.h"
#include "lobby/views/panel/roomResult/RoomResultInfoItem.h"

namespace {

PanelOptions optionsFor() {
    PanelOptions options;
    options.layoutPath = RoomResultPanel::LAYOUT_PATH;
    options.panelType = PanelManager::PANEL_TYPE_LV_2;
    return options;
}

}  // namespace

RoomResultPanel::RoomResultPanel(std::shared_ptr<const RoomData> room, Rounds rounds)
    : BasePanel("RoomResultPanel", optionsFor()), room_(std::move(room)), rounds_(std::move(rounds)) {}

void RoomResultPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json&) -> std::unique_ptr<BasePanel> {
        LobbyRoomController& rooms = LobbyRoomController::getInstance();
        const RoomData* current = rooms.getCurRoom();
        // Without a current room there is nothing to show, and the factory returns null instead of
        // a panel.
        if (!current) return nullptr;
        // A copy: the sheet shows the room as it was when opened, whatever the room does next.
        return std::make_unique<RoomResultPanel>(std::make_shared<RoomData>(*current), rooms.getRoundList());
    });
}

void RoomResultPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    // Bound before the room is checked, so a sheet without a room can still be closed.
    if (eng::Node* close = root->getChildByName("close")) NodeEx::addNodeClick(*close, [this] { destroy(); });
    if (!room_) return;
    if (eng::Node* holder = root->getChildByName("roomNode"))
        holder->addChild(std::make_unique<RoomResultInfoItem>(room_), 0, "info");
    if (eng::Node* holder = root->getChildByName("playerNode"))
        holder->addChild(std::make_unique<RoomPlayerInfoNode>(room_, rounds_), 0, "players");
}
