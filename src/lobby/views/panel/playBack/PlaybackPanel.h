#pragma once

#include <optional>
#include <string>

#include "lobby/controller/LobbyRecordController.h"
#include "lobby/views/panel/roomRecord/RecordQueryPanel.h"

// The full-screen list of rounds: first the rounds of one record, opened from its row, then
// whatever a search finds, every round of the matching records or only the one with the typed
// replay code. The query starts as a copy of the record list's, player filter included.
// Paging by scrolling to the bottom only starts once the player has searched.
class PlaybackPanel : public RecordQueryPanel, public LobbyRecordController::PlaybackListView {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_room_playback_panel";
    static constexpr const char* BAD_CODE_TEXT = "请输入正确的回放码";
    static constexpr float ROW_WIDTH = 1261.f;
    static constexpr float ROW_HEIGHT = 158.f;

    explicit PlaybackPanel(const Json& query);
    static void registerClass();

    // May come before the load: the rounds then show once the panel has loaded.
    void updateList(const LobbyRecordController::RoundList& rounds) override;
    bool hasSearched() const { return searched_; }
    // A replay code as the filter holds it: a whole number, or nothing for any other text.
    static std::optional<int64_t> replayCodeOf(const std::string& text);

protected:
    void onLoad() override;
    void onSearch() override;
    void onListBottom() override;

private:
    void showRounds();

    LobbyRecordController::RoundList rounds_;
    bool searched_ = false;
    bool loaded_ = false;
};
