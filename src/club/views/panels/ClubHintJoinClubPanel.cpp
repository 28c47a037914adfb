/*
 * Shows the service contact it was opened with and copies it on request. The contact is turned
 * into text once, in the constructor, and both the label and the clipboard use that text.
 */
#include "club/views/panels/ClubHintJoinClubPanel.h"

#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/draw/Label.h"
#include "record/Record.h"
#include "sdk/general/ClipboardUtils.h"

ClubHintJoinClubPanel::ClubHintJoinClubPanel(const Json& params)
    : ClubHintPanelBase("ClubHintJoinClubPanel", LAYOUT_PATH),
      // A contact of any kind, or none, shows as text.
      contact_(Record::asText(Record::field(params, "wxCustomer"))) {}

void ClubHintJoinClubPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH,
                                   [](const Json& params) { return std::make_unique<ClubHintJoinClubPanel>(params); });
}

void ClubHintJoinClubPanel::onLoad() {
    ClubHintPanelBase::onLoad();
    // A missing part or one that is not a label gives null here and is skipped.
    if (auto* label = dynamic_cast<eng::Label*>(part("contact")))
        label->setString(formatString(CONTACT, contact_.c_str()));
    if (eng::Node* button = part("btnCopy")) NodeEx::addNodeClick(*button, [this] { copy(); });
}

// Copies the bare contact, without the prefix the label puts before it. The callback captures
// nothing of the panel, so it does not depend on the hint still being open.
void ClubHintJoinClubPanel::copy() {
    ClipboardUtils::writeToClipboard(
        {{{"type", "text"}, {"text", contact_}}, [](const Json&, const Json&) { DisplayUtils::showToast(COPIED); }});
}
