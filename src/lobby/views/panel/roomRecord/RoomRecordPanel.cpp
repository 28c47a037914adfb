/*
 * Runs the record dialog on top of the shared filter bar and list. Searches and further pages are
 * requested from the record controller, and `updateRecordList` copies the controller's list into
 * `records_` and refreshes the rows. The row callbacks read `records_` by index, so that copy and
 * the list's row count have to change together. The player field and the replay-code field are
 * handled here, since the base class knows nothing of them.
 */
#include "lobby/views/panel/roomRecord/RoomRecordPanel.h"

#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/util/StringUtil.h"
#include "core/view/ViewRegistry.h"
#include "engine/ui/EditBox.h"
#include "lobby/model/RoomRecordData.h"
#include "lobby/views/panel/roomRecord/RoomRecordItem.h"
#include "platform/PlatformManager.h"
#include "sdk/utils/code2uid.h"

namespace {

// Builds the options in a function because the base-class initialiser needs them complete.
PanelOptions optionsFor() {
    PanelOptions options;
    options.layoutPath = RoomRecordPanel::LAYOUT_PATH;
    options.panelType = PanelManager::PANEL_TYPE_LV_2;
    return options;
}

}  // namespace

RoomRecordPanel::RoomRecordPanel(const Json& query) : RecordQueryPanel("RoomRecordPanel", optionsFor(), query) {}

void RoomRecordPanel::registerClass() {
    // Makes repeated registration harmless: the panel class is created only while the path is
    // still free.
    if (ViewRegistry::hasPanel(LobbyRecordController::RECORD_PANEL)) return;
    PanelManager::createPanelClass(
        LobbyRecordController::RECORD_PANEL,
        [](const Json& query) -> std::unique_ptr<BasePanel> { return std::make_unique<RoomRecordPanel>(query); });
}

void RoomRecordPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    // The list has to exist before `updateRecordList`, since `refreshList` fills only a list that
    // has been made.
    makeList(
        *root, {ROW_WIDTH, ROW_HEIGHT},
        [this](int dataIndex) { return std::make_unique<RoomRecordItem>(records_.at(dataIndex - 1)); },
        [this](eng::Node& row, int dataIndex) {
            // The cast holds because the callback above makes nothing but `RoomRecordItem` rows.
            static_cast<RoomRecordItem&>(row).updateInfo(records_.at(dataIndex - 1));
        });
    updateRecordList();
    bindFilterBar(*root);
    onEditEnded(*root, "playuidEdit", [this](const std::string& text) { onPlayerEdited(text); });
    if (eng::Node* play = root->getChildByName("btn_check")) NodeEx::addNodeClick(*play, [this] { playTypedCode(); });
}

void RoomRecordPanel::onDestroy() {
    LobbyRecordController::getInstance().resetResultQueryMode();
}

void RoomRecordPanel::updateRecordList() {
    // Replaced before the refresh, because placing rows reads `records_` through the callbacks.
    records_ = LobbyRecordController::getInstance().getRecordList();
    refreshList(records_.size());
}

void RoomRecordPanel::onSearch() {
    LobbyRecordController::getInstance().sendGetLobbyRecord(selected_, LobbyRecordController::QUREY_TYPE::RESULT);
}

// The next page, quietly: with everything held nothing goes out and nothing is said.
void RoomRecordPanel::onListBottom() {
    LobbyRecordController::getInstance().sendGetLobbyRecord(selected_, LobbyRecordController::QUREY_TYPE::RESULT, true);
}

std::optional<std::string> RoomRecordPanel::userIdOfCode(const std::string& code) {
    const std::optional<int64_t> uid = code2uid::getInstance().getUserIDByCode(code);
    if (!uid) return std::nullopt;
    // Joins user id and platform id: user 1234 on platform 5 gives "1234-5".
    return std::to_string(*uid) + "-" + std::to_string(PlatformManager::getInstance().getPlatformId());
}

void RoomRecordPanel::onPlayerEdited(const std::string& text) {
    // Both keys are cleared first, so the query filters by user id or by nickname and not by both
    // at once.
    selected_.erase("selUids");
    selected_.erase("selNickNames");
    const std::string typed(StringUtil::trim(text));
    if (typed.empty()) return;
    // Digits that are no player's code may still be a nickname.
    const std::optional<std::string> uid = StringUtil::isNumber(typed) ? userIdOfCode(typed) : std::nullopt;
    if (uid) {
        selected_["selUids"] = Json::array({*uid});
    } else {
        selected_["selNickNames"] = Json::array({typed});
    }
    setSearchEnabled(true);
}

void RoomRecordPanel::playTypedCode() {
    eng::Node* root = layout();
    auto* box = root ? dynamic_cast<eng::EditBox*>(root->getChildByName("checkEdit")) : nullptr;
    // A missing field yields an empty string, which is passed on just like an empty entry.
    const std::string code = box ? std::string(StringUtil::trim(box->getText())) : std::string();
    LobbyRecordController::getInstance().sendReplayGame(code);
}
