/*
 * Puts the current room's seats on screen in game mode, under a transparent layer that closes the
 * panel on touch. The options name no layout, so onLoad builds the whole content in code. Without
 * a current room only the touch layer is added, and the panel can still be closed.
 */
#include "lobby/views/panel/room/GameRoomGPSPanel.h"

#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/util/ScreenMetrics.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/LayerColor.h"
#include "lobby/controller/LobbyRoomController.h"
#include "lobby/model/RoomData.h"
#include "lobby/views/panel/room/RoomPlayerNode.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

}  // namespace

GameRoomGPSPanel::GameRoomGPSPanel() : BasePanel("GameRoomGPSPanel", options()) {}

void GameRoomGPSPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(
        MODULE_PATH, [](const Json&) -> std::unique_ptr<BasePanel> { return std::make_unique<GameRoomGPSPanel>(); });
}

void GameRoomGPSPanel::onLoad() {
    const RoomData* room = LobbyRoomController::getInstance().getCurRoom();
    if (room) addChild(std::make_unique<RoomPlayerNode>(true, room->getMaxPlayerNum()));
    // A clear layer over the whole screen and the seats: the start of any touch closes the
    // panel at once.
    auto cover = std::make_unique<eng::LayerColor>(eng::Color4B{0, 0, 0, 0}, display().width, display().height);
    // The layer starts at the display's own left and bottom edges, which need not be at 0, 0.
    cover->setPosition(display().c_left, display().c_bottom);
    eng::LayerColor& added = addChild(std::move(cover), 10, "cover");
    NodeEx::registerScriptTouchFunc(
        added,
        [ref = getRef()](const std::string& phase, float, float) {
            // The callback holds a node reference instead of this, and closes the panel only if
            // that reference still yields it. Later phases of the touch do nothing.
            if (phase == "began") {
                if (auto* self = dynamic_cast<GameRoomGPSPanel*>(ref.get())) self->destroy();
            }
            return true;
        },
        true);
}
