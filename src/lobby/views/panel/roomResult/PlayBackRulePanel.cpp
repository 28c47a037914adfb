/*
 * Registers the dialog under its module path and builds it from loose Json arguments. The factory
 * turns them into a RoomData through roomOf, which also brings the rule template up to date, and
 * the panel keeps that room. On load the frame is moved towards the right of the screen, and a
 * RoomResultInfoItem sharing the same room is hung in it.
 */
#include "lobby/views/panel/roomResult/PlayBackRulePanel.h"

#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "lobby/model/RoomData.h"
#include "lobby/views/panel/roomResult/RoomResultInfoItem.h"

namespace {

PanelOptions optionsFor() {
    PanelOptions options;
    options.layoutPath = PlayBackRulePanel::LAYOUT_PATH;
    options.panelType = PanelManager::PANEL_TYPE_LV_2;
    return options;
}

std::shared_ptr<RoomData> roomOf(const Json& args) {
    // Arguments that are not an object, or lack the key, give an empty room record, so a RoomData
    // is built in every case.
    const Json room = args.is_object() ? args.value("room", Json::object()) : Json::object();
    const Json viewer = args.is_object() ? args.value("playGUid", Json("")) : Json("");
    // A viewer id sent as a number is turned into its digits, so 1001 becomes "1001".
    auto data = std::make_shared<RoomData>(room, viewer.is_string() ? viewer.get<std::string>() : viewer.dump());
    // The room controller fetched the rule template before opening this dialog.
    data->updateRuleTemp();
    return data;
}

}  // namespace

PlayBackRulePanel::PlayBackRulePanel(std::shared_ptr<const RoomData> room)
    : BasePanel("PlayBackRulePanel", optionsFor()), room_(std::move(room)) {}

void PlayBackRulePanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<PlayBackRulePanel>(roomOf(args));
    });
}

void PlayBackRulePanel::onLoad() {
    eng::Node* root = layout();
    eng::Node* frame = root ? root->getChildByName("node") : nullptr;
    if (!frame) return;
    if (eng::Node* parent = frame->getParent()) {
        const eng::Size screen = eng::Director::getInstance()->getVisibleSize();
        const eng::Vec2 world = frame->convertToWorldSpace({0, 0});
        // The target is a screen position, but setPositionX works in the parent's space, hence the
        // conversion. On a screen 1280 wide the frame goes to 1280 - 170 = 1110 before it. Only x
        // is used, so the laid-out height stays.
        const eng::Vec2 place = parent->convertToNodeSpace({screen.width - RIGHT_MARGIN, world.y});
        frame->setPositionX(place.x);
    }
    if (eng::Node* close = frame->getChildByName("close")) NodeEx::addNodeClick(*close, [this] { destroy(); });
    if (eng::Node* holder = frame->getChildByName("roomNode"))
        holder->addChild(std::make_unique<RoomResultInfoItem>(room_), 0, "info");
}
