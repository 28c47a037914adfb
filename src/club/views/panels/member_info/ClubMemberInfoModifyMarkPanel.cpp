/*
 * Opens a small editor for a member's remark and hands the edited text to a listener. The panel
 * factory receives only Json, which can carry neither a shared record nor a function, so open
 * parks the arguments in a director service and the factory takes them out while the panel is
 * being created. createSlot and registerClass therefore have to run before the first open.
 */
#include "club/views/panels/member_info/ClubMemberInfoModifyMarkPanel.h"

#include <optional>
#include <tuple>

#include "club/ClubLocalize.h"
#include "club/model/ClubMember.h"
#include "club/views/ClubViewKit.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/util/Service.h"
#include "core/util/StringUtil.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "engine/ui/EditBox.h"
#include "record/Record.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = ClubMemberInfoModifyMarkPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

// The arguments of the editor being opened, taken by the factory.
struct PendingMark {
    std::optional<std::tuple<Json, std::shared_ptr<ClubMember>, ClubMemberInfoModifyMarkPanel::Listener>> args;
};

PendingMark& pending() {
    return currentService<PendingMark>();
}

}  // namespace

void ClubMemberInfoModifyMarkPanel::createSlot(eng::Director& director) {
    director.createService<PendingMark>();
}

void ClubMemberInfoModifyMarkPanel::registerClass() {
    // Makes repeated calls harmless: the class is registered once.
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& params) -> std::unique_ptr<BasePanel> {
        // Taking the arguments empties the slot at once, so one set of arguments serves one panel.
        auto args = std::exchange(pending().args, std::nullopt);
        // A panel created by its path alone, not through open, still works as a view: its box is
        // empty and confirm does nothing for want of a listener.
        if (!args) return std::make_unique<ClubMemberInfoModifyMarkPanel>(params, nullptr, Listener{});
        auto& [club, member, listener] = *args;
        return std::make_unique<ClubMemberInfoModifyMarkPanel>(club, std::move(member), std::move(listener));
    });
}

void ClubMemberInfoModifyMarkPanel::open(const Json& club, std::shared_ptr<ClubMember> member, Listener listener) {
    pending().args = std::make_tuple(club, std::move(member), std::move(listener));
    PanelManager::getInstance().createPanel(MODULE_PATH);
    // Drops the arguments if the factory did not run, so that they neither keep the member alive
    // nor turn up in a later panel.
    pending().args.reset();
}

ClubMemberInfoModifyMarkPanel::ClubMemberInfoModifyMarkPanel(const Json& club, std::shared_ptr<ClubMember> member,
                                                             Listener listener)
    : BasePanel("ClubMemberInfoModifyMarkPanel", options()),
      club_(club.is_object() ? club : Json::object()),
      member_(std::move(member)),
      listener_(std::move(listener)) {}

// A missing layout or box reads as empty text.
std::string ClubMemberInfoModifyMarkPanel::text() const {
    auto* box = dynamic_cast<eng::EditBox*>(clubGetChildByRoute(layout(), "bg.editBox"));
    return box ? box->getText() : "";
}

// "  vip " is handed on as "vip", and blanks alone as an empty text. The member passed along may
// be null, so the listener has to check it.
void ClubMemberInfoModifyMarkPanel::confirm() {
    if (listener_) listener_(std::string(StringUtil::trim(text())), member_);
}

void ClubMemberInfoModifyMarkPanel::onLoad() {
    if (!layout()) return;
    ClubLocalize::formatLabels(*layout());
    if (auto* box = dynamic_cast<eng::EditBox*>(clubGetChildByRoute(layout(), "bg.editBox")))
        box->setText(member_ ? Record::asText(member_->get("mark")) : "");
    if (eng::Node* ok = clubGetChildByRoute(layout(), "bg.btnConfrim"))
        NodeEx::addNodeClick(*ok, [this] { confirm(); });
    if (eng::Node* close = clubGetChildByRoute(layout(), "bg.btnCancel"))
        NodeEx::addNodeClick(*close, [this] { destroy(); });
}
