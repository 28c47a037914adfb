#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lobby/controller/LobbyRecordController.h"
#include "lobby/views/panel/roomRecord/RecordQueryPanel.h"

// The lobby's dialog of finished private rooms: the record controller's list of one day's
// records, filtered by game group, room number and player, paged thirty at a time by
// scrolling to the bottom; each row leads to its rounds and to sharing. A replay code typed
// into the play field starts that replay. Closing it makes the controller forget its query.
class RoomRecordPanel : public RecordQueryPanel, public LobbyRecordController::RecordListView {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_lobby_room_record_panel";
    static constexpr float ROW_WIDTH = 1258.f;
    static constexpr float ROW_HEIGHT = 264.f;

    // `query`: the query mode the list was fetched with.
    explicit RoomRecordPanel(const Json& query);
    // Registered under the record controller's module path for it.
    static void registerClass();

    // Re-reads the controller's list: a further page keeps the scroll position, the first
    // page of another query starts at the top.
    void updateRecordList() override;

protected:
    void onLoad() override;
    void onDestroy() override;
    void onSearch() override;
    void onListBottom() override;

private:
    void onPlayerEdited(const std::string& text);
    void playTypedCode();
    // The user-id text that a typed user code names, or nothing when it names no user.
    static std::optional<std::string> userIdOfCode(const std::string& code);

    std::vector<LobbyRecordController::RecordPtr> records_;
};
