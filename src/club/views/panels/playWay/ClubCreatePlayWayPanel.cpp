/*
 * Collects a name for a new floor and hands it with the club's id to the club controller. The
 * panel class is registered once under its module path, and the manager then builds the panel from
 * the club record. Loading fills in the explanation and wires the two buttons; the name is read
 * from the edit box only when the create button is tapped, so no copy of it is kept.
 */
#include "club/views/panels/playWay/ClubCreatePlayWayPanel.h"

#include <string>

#include "club/ClubLocalize.h"
#include "club/controller/ClubManagerClubController.h"
#include "club/model/ClubManager.h"
#include "club/views/ClubViewKit.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/util/StringUtil.h"
#include "core/view/ViewRegistry.h"
#include "engine/draw/Label.h"
#include "engine/ui/EditBox.h"
#include "record/Record.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = ClubCreatePlayWayPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

}  // namespace

// Whatever is passed in, club_ ends up an object: null or a list becomes an empty one.
ClubCreatePlayWayPanel::ClubCreatePlayWayPanel(const Json& club)
    : BasePanel("ClubCreatePlayWayPanel", options()), club_(club.is_object() ? club : Json::object()) {}

void ClubCreatePlayWayPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH,
                                   [](const Json& club) { return std::make_unique<ClubCreatePlayWayPanel>(club); });
}

void ClubCreatePlayWayPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    ClubLocalize::formatLabels(*root);
    // A setting that does not read as an integer counts as 0, and the explanation then shows 0.
    const int most = static_cast<int>(
        Record::toInt64(Record::field(ClubManager::getInstance().getSetting(), "maxPlayWays")).value_or(0));
    if (auto* explain = dynamic_cast<eng::Label*>(clubGetChildByRoute(root, "bg.explain"))) {
        std::string text = ClubLocalize::format(EXPLAIN);
        // Only the first %d is replaced, after the aliases are filled in. With a limit of 5,
        // "最多可设置%d个" becomes "最多可设置5个"; a text without %d stays as it is.
        if (const auto at = text.find("%d"); at != std::string::npos) text.replace(at, 2, std::to_string(most));
        explain->setString(text);
    }
    if (auto* box = dynamic_cast<eng::EditBox*>(clubGetChildByRoute(root, "bg.editBox")))
        box->setMaxLength(NAME_LENGTH);
    if (eng::Node* ok = clubGetChildByRoute(root, "bg.btnCreate")) NodeEx::addNodeClick(*ok, [this] { create(); });
    if (eng::Node* close = clubGetChildByRoute(root, "bg.btnCancel"))
        NodeEx::addNodeClick(*close, [this] { destroy(); });
}

void ClubCreatePlayWayPanel::create() {
    // Without an edit box the request still goes out, with an empty name.
    auto* box = dynamic_cast<eng::EditBox*>(clubGetChildByRoute(layout(), "bg.editBox"));
    const std::string name(StringUtil::trim(box ? box->getText() : std::string()));
    ClubManagerClubController::getInstance().sendCreatePlayWay(
        Json{{"clubId", Record::field(club_, "clubId")}, {"playWayName", name}});
}
