#include "lobby/views/panel/room/GameRoomGPSPanel.h"

#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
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
    // The start of any touch on the mask closes the panel at once.
    if (eng::LayerColor* mask = getMask()) {
        NodeEx::registerScriptTouchFunc(
            *mask,
            [ref = getRef()](const std::string& phase, float, float) {
                if (phase == "began") {
                    if (auto* self = dynamic_cast<GameRoomGPSPanel*>(ref.get())) self->destroy();
                }
                return true;
            },
            true);
    }
}
