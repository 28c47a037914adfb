#include "club/views/panels/ClubLobbyPanel.h"

#include <memory>

#include "club/controller/ClubManagerClubController.h"
#include "club/views/ClubLayout.h"
#include "club/views/lobby/ClubLobbyBottomNode.h"
#include "club/views/lobby/ClubLobbyTopNode.h"
#include "core/Global.h"
#include "core/manager/PanelManager.h"
#include "core/util/ScreenMetrics.h"
#include "core/view/ViewRegistry.h"

namespace {

constexpr const char* kTag = "ClubLobbyPanel";

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = ClubLobbyPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_1;
    return o;
}

void removeNode(eng::NodeRef& ref) {
    if (eng::Node* node = ref.get()) {
        // Unnamed at once: the bar built in its place must be the one found.
        node->setName("");
        node->removeFromParent();
    }
    ref = eng::NodeRef();
}

}  // namespace

ClubLobbyPanel::ClubLobbyPanel(const Json& props) : BasePanel("ClubLobbyPanel", options()) {
    // The layout loads with the panel; the bars need only the screen, so they are built now.
    init(props);
}

void ClubLobbyPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH,
                                   [](const Json& props) { return std::make_unique<ClubLobbyPanel>(props); });
}

ClubLobbyTopNode* ClubLobbyPanel::topNode() const {
    return static_cast<ClubLobbyTopNode*>(topNode_.get());
}

ClubLobbyBottomNode* ClubLobbyPanel::bottomNode() const {
    return static_cast<ClubLobbyBottomNode*>(bottomNode_.get());
}

void ClubLobbyPanel::init(const Json& props) {
    props_ = props.is_object() ? props : Json::object();
    removeNode(topNode_);
    removeNode(bottomNode_);
    // The panel's origin is the screen's centre: the top bar works from the lower-left corner,
    // the bottom bar from the centre of the bottom edge.
    auto top = std::make_unique<ClubLobbyTopNode>(props_);
    top->setPosition(display().c_left, display().c_bottom);
    topNode_ = addChild(std::move(top), BAR_Z_ORDER, "topNode").getRef();
    auto bottom = std::make_unique<ClubLobbyBottomNode>(props_.value("club", Json::object()));
    bottom->setPosition(0, display().c_bottom);
    bottomNode_ = addChild(std::move(bottom), BAR_Z_ORDER, "bottomNode").getRef();
}

void ClubLobbyPanel::clubCommand(const std::string& method, const Json& args) {
    if (method == "init") {
        init(args);
    } else if (method == "showClubList") {
        if (ClubLobbyTopNode* top = topNode()) top->showClubList();
    } else if (method == "hideClubList") {
        if (ClubLobbyTopNode* top = topNode()) top->hideClubList();
    } else if (method == "pushPlayWayNotice") {
        pushPlayWayNotice();
    } else {
        printLog(kTag, "unknown command %s", method.c_str());
    }
}

void ClubLobbyPanel::pushPlayWayNotice() {
    // This lobby shows no floor notice of its own; the command is only logged.
    printLog(kTag, "pushPlayWayNotice");
}

void ClubLobbyPanel::onLoad() {
    if (eng::Node* root = layout()) ClubLayout::getInstance().adapterWithLevel1(*root);
}

void ClubLobbyPanel::onDestroy() {
    ClubManagerClubController::getInstance().sendGetRedDotInLobby();
}
