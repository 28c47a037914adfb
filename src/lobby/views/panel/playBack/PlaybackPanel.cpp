/*
 * Lists played rounds and lets the player look for others by filter or replay code. updateList
 * keeps the rounds it is handed, and showRounds turns them into rows once onLoad has found the
 * layout. The row callbacks read rounds_ by index when they run, so rounds_ must be filled before
 * the list is refreshed. A search and a scroll to the bottom both send the selected_ filter to the
 * record controller.
 */
#include "lobby/views/panel/playBack/PlaybackPanel.h"

#include <charconv>

#include "core/manager/PanelManager.h"
#include "core/util/StringUtil.h"
#include "core/view/ViewRegistry.h"
#include "lobby/model/RoomRecordData.h"
#include "lobby/model/RoomRoundData.h"
#include "lobby/views/panel/playBack/PlaybackItem.h"

namespace {

PanelOptions optionsFor() {
    PanelOptions options;
    options.layoutPath = PlaybackPanel::LAYOUT_PATH;
    options.panelType = PanelManager::PANEL_TYPE_LV_1;
    return options;
}

// The record a round belongs to, kept alive by the round's own share of it.
std::shared_ptr<const RoomRecordData> recordOf(const LobbyRecordController::RoundPtr& round) {
    // The aliasing shared_ptr constructor takes the round's reference count but points at the
    // record, so a row that holds the result keeps the round alive as well.
    return round ? std::shared_ptr<const RoomRecordData>(round, round->getRecord()) : nullptr;
}

}  // namespace

PlaybackPanel::PlaybackPanel(const Json& query) : RecordQueryPanel("PlaybackPanel", optionsFor(), query) {}

void PlaybackPanel::registerClass() {
    if (ViewRegistry::hasPanel(LobbyRecordController::PLAYBACK_PANEL)) return;
    PanelManager::createPanelClass(
        LobbyRecordController::PLAYBACK_PANEL,
        [](const Json& query) -> std::unique_ptr<BasePanel> { return std::make_unique<PlaybackPanel>(query); });
}

std::optional<int64_t> PlaybackPanel::replayCodeOf(const std::string& text) {
    const std::string_view digits = StringUtil::trim(text);
    int64_t code = 0;
    // Parsing stops at the first character that is not part of an integer: "12.5" gives 12 with
    // end at the dot and is refused, while "0042" gives 42. Empty text sets error.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
    // A fraction, an exponent or a number past 64 bits is no replay code.
    if (error != std::errc() || end != digits.data() + digits.size() || code < 0) return std::nullopt;
    return code;
}

void PlaybackPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    bindFilterBar(*root);
    onEditEnded(*root, "codeEdit", [this](const std::string& text) {
        takeNumericFilter("selReplayCode", text, BAD_CODE_TEXT, [](const std::string& typed) {
            const std::optional<int64_t> code = replayCodeOf(typed);
            // Null Json marks refused text, which keeps it apart from the valid code 0.
            return code ? Json(*code) : Json();
        });
    });
    loaded_ = true;
    showRounds();
}

void PlaybackPanel::updateList(const LobbyRecordController::RoundList& rounds) {
    rounds_.clear();
    for (const auto& round : rounds) {
        // Null entries are dropped here because the row callbacks dereference each round without a
        // check.
        if (round) rounds_.push_back(round);
    }
    if (loaded_) showRounds();
}

void PlaybackPanel::showRounds() {
    eng::Node* root = layout();
    if (!root) return;
    makeList(
        *root, {ROW_WIDTH, ROW_HEIGHT},
        [this](int dataIndex) {
            // The list counts rows from 1 and rounds_ from 0, so row 1 shows rounds_[0].
            const auto& round = rounds_.at(dataIndex - 1);
            return std::make_unique<PlaybackItem>(recordOf(round), *round);
        },
        [this](eng::Node& row, int dataIndex) {
            const auto& round = rounds_.at(dataIndex - 1);
            static_cast<PlaybackItem&>(row).updateInfo(recordOf(round), *round);
        });
    refreshList(rounds_.size());
}

void PlaybackPanel::onSearch() {
    // Set before the request goes out and not cleared again in this class, so scrolling can ask
    // for more from the first search onwards.
    searched_ = true;
    LobbyRecordController::getInstance().sendGetLobbyRecord(selected_, LobbyRecordController::QUREY_TYPE::PLAYBACK);
}

void PlaybackPanel::onListBottom() {
    // Before a search the list holds one record's rounds: there is no further page of them.
    if (!searched_) return;
    LobbyRecordController::getInstance().sendGetLobbyRecord(selected_, LobbyRecordController::QUREY_TYPE::PLAYBACK,
                                                            true);
}
