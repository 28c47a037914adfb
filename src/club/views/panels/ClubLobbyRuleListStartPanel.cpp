/*
 * Shows the saved rule sets of a floor as rows and asks the server side to open a desk with the
 * chosen one. The constructor takes club, floor and rule sets from the opening params, onLoad
 * wires the cancel button, and buildRows turns the rule sets into list items. A row's start button
 * goes straight to the club manager controller and leaves the panel as it is.
 */
#include "club/views/panels/ClubLobbyRuleListStartPanel.h"

#include <memory>

#include "club/ClubLocalize.h"
#include "club/controller/ClubManagerClubController.h"
#include "club/views/ClubViewKit.h"
#include "club/views/panels/playWay/ClubPlayWayCustomConfigNode.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/ui/ListView.h"
#include "record/Record.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = ClubLobbyRuleListStartPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

}  // namespace

// The member order in the class matters here: customConfigs_ is read from playWay_, so playWay_
// must stay declared before it, or the list would be read from an object not yet constructed.
ClubLobbyRuleListStartPanel::ClubLobbyRuleListStartPanel(const Json& params)
    : BasePanel("ClubLobbyRuleListStartPanel", options()),
      club_(Record::object(params, "club")),
      playWay_(Record::object(params, "playWay")),
      customConfigs_(Record::list(playWay_, "customConfigs")) {}

void ClubLobbyRuleListStartPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(
        MODULE_PATH, [](const Json& params) { return std::make_unique<ClubLobbyRuleListStartPanel>(params); });
}

eng::ListView* ClubLobbyRuleListStartPanel::listView() const {
    return dynamic_cast<eng::ListView*>(clubGetChildByRoute(layout(), "bg.listView"));
}

void ClubLobbyRuleListStartPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    ClubLocalize::formatLabels(*root);
    if (eng::Node* close = clubGetChildByRoute(root, "bg.btnCancel"))
        NodeEx::addNodeClick(*close, [this] { destroy(); });
    buildRows();
}

void ClubLobbyRuleListStartPanel::buildRows() {
    eng::ListView* list = listView();
    if (!list) return;
    list->setPadding(LIST_MARGIN_LEFT, LIST_MARGIN_Y, 0, LIST_MARGIN_Y);
    list->setItemsMargin(ROW_GAP);
    const Json clubId = Record::field(club_, "clubId");
    const Json playWayId = Record::field(playWay_, "playWayId");
    int index = 0;
    for (const Json& rule : customConfigs_) {
        // Entries that are not objects get no row and use up no number: for [A, 5, B] the rows are
        // A with index 1 and B with index 2.
        if (!rule.is_object()) continue;
        ClubPlayWayCustomConfigNode::Props props;
        props.index = ++index;
        props.customConfig = rule;
        props.isStart = true;
        props.listView = list;
        // The handler holds its own copies of the two ids and not the panel, while configId is
        // read from the row at the moment of the click.
        props.listenerStart = [clubId, playWayId](ClubPlayWayCustomConfigNode& row) {
            ClubManagerClubController::getInstance().sendCreateDesk(
                Json{{"clubId", clubId},
                     {"playWayId", playWayId},
                     {"configId", Record::field(row.customConfig(), "configId")}});
        };
        list->pushBackCustomItem(std::make_unique<ClubPlayWayCustomConfigNode>(std::move(props)));
    }
}
