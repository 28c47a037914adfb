/*
 * Runs the invitation dialog with its share button and two tabs over one container. changeTab is
 * the centre: it records the tab, repaints the buttons, hides the pages and then shows the stored
 * page or builds a new one. The pages belong to the container node, while views_ keeps references
 * to them by tab number. The club and room records are taken from the params at construction and
 * handed to the pages.
 */
#include "club/views/panels/ClubInviteJoinRoomPanel.h"

#include "club/ClubLocalize.h"
#include "club/config/ClubConsts.h"
#include "club/views/ClubViewKit.h"
#include "club/views/panels/invite/ClubInviteJoinRoomMembersNode.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "engine/ui/Button.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"
#include "record/Record.h"

namespace {

constexpr int kTabs = 2;
// The chosen tab button gets order 2 and the other one 1, so the chosen one is drawn over its
// neighbour where they overlap.
constexpr int kTopZ = 2;

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = ClubInviteJoinRoomPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

// Tab 2 gives "bg.tab2"; the numbers start at 1 in the layout, in views_ and in changeTab alike.
std::string tabRoute(int tab) {
    return "bg.tab" + std::to_string(tab);
}

}  // namespace

ClubInviteJoinRoomPanel::ClubInviteJoinRoomPanel(const Json& params)
    : BasePanel("ClubInviteJoinRoomPanel", options()),
      clubInfo_(Record::object(params, "clubInfo")),
      room_(Record::object(params, "room")) {}

void ClubInviteJoinRoomPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(
        MODULE_PATH, [](const Json& params) { return std::make_unique<ClubInviteJoinRoomPanel>(params); });
}

eng::Node* ClubInviteJoinRoomPanel::part(const char* route) const {
    return clubGetChildByRoute(layout(), route);
}

// Returns null for a tab that was not opened yet. The cast holds because changeTab stores nothing
// but ClubInviteJoinRoomMembersNode in views_.
ClubInviteJoinRoomMembersNode* ClubInviteJoinRoomPanel::page(int tab) const {
    const auto it = views_.find(tab);
    return it == views_.end() ? nullptr : static_cast<ClubInviteJoinRoomMembersNode*>(it->second.get());
}

void ClubInviteJoinRoomPanel::onLoad() {
    if (!layout()) return;
    ClubLocalize::formatLabels(*layout());
    if (eng::Node* close = part("bg.btnCancel")) NodeEx::addNodeClick(*close, [this] { destroy(); });
    if (eng::Node* invite = part("bg.banner.btnShare")) NodeEx::addNodeClick(*invite, [this] { share(); });
    for (int tab = 1; tab <= kTabs; ++tab) {
        // The tab number is captured by value, since the loop variable is gone by the time of a
        // click.
        if (eng::Node* button = part(tabRoute(tab).c_str()))
            NodeEx::addNodeClick(*button, [this, tab] { changeTab(tab); });
    }
    // tab_ is 0 until this call, which paints the buttons and builds the first page.
    changeTab(1);
}

void ClubInviteJoinRoomPanel::share() {
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_SHARE,
                              Json{{"shareFuncType", LobbyEnums::ShareFuncType::INVITE_JOIN_ROOM}, {"data", room_}});
}

void ClubInviteJoinRoomPanel::paintTabs() {
    for (int tab = 1; tab <= kTabs; ++tab) {
        auto* button = dynamic_cast<eng::Button*>(part(tabRoute(tab).c_str()));
        if (!button) continue;
        const bool on = tab == tab_;
        button->loadTextureNormal(*eng::Director::getInstance(), on ? TAB_ON : TAB_OFF);
        button->setLocalZOrder(on ? kTopZ : kTopZ - 1);
    }
}

// A number outside 1 to 2 is refused before anything changes, so the current tab and its page stay
// as they are.
void ClubInviteJoinRoomPanel::changeTab(int tab) {
    if (tab < 1 || tab > kTabs) return;
    tab_ = tab;
    paintTabs();
    // All pages are hidden first, so the one shown or built below is the only one visible; a
    // reference whose node is gone is passed over.
    for (auto& [n, view] : views_)
        if (eng::Node* node = view.get()) node->setVisible(false);
    if (ClubInviteJoinRoomMembersNode* shown = page(tab)) {
        shown->setVisible(true);
        return;
    }
    eng::Node* area = part("bg.container");
    if (!area) return;
    // The page gets the container's size as plain numbers because its arguments travel as Json.
    const eng::Size size = area->getContentSize();
    const int type = tab == 1 ? clubConsts::FRIEND_TYPE::ALL : clubConsts::FRIEND_TYPE::HISTORY;
    auto made = std::make_unique<ClubInviteJoinRoomMembersNode>(
        Json{{"clubInfo", clubInfo_},
             {"room", room_},
             {"viewSize", {{"width", size.width}, {"height", size.height}}},
             {"friendType", type}});
    // Ownership goes to the container with addChild; the map keeps just the reference, which lets
    // the next choice of this tab find the page.
    views_[tab] = area->addChild(std::move(made)).getRef();
}
