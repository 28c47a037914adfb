#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "engine/core/NodeRef.h"

namespace eng {
class TableView;
}
class ClubReplayListItemNode;

// The club's replay list dialog: single rounds with their playback codes. It opens with the
// rounds of one record and sends nothing until a condition (day, game, room number, replay
// code) changes; from then on search is enabled, a search replaces the rows by the server's
// first page and a drag past the bottom appends the next. A round plays with its record, so
// that its neighbours can be reached, or is shared. Opened with {club, replays, gameFlags,
// defaultGame, defaultTime, record}. One at a time; main thread only.
class ClubReplayListPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "club.views.panels.ClubReplayListPanel";
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_replay_list";
    static constexpr float CELL_WIDTH = 1260;
    static constexpr float CELL_HEIGHT = 160;

    struct Condition {
        std::string code;
        std::string replayCode;
        int64_t time = 0;
        std::string game;
    };

    explicit ClubReplayListPanel(const Json& params);
    static void registerClass();

    void changeCode(const std::string& code);
    void changeReplayCode(const std::string& replayCode);
    void changeTime(int64_t dayStart);
    void changeGame(const std::string& game);
    void refreshFilterBar();
    void sendGetReplaysWithFirst();
    void sendGetReplaysWithBackward();
    void playReplay(const Json& replay) const;
    void shareReplay(const Json& replay) const;

    Json requestBody(bool first) const;
    const Condition& condition() const { return condition_; }
    bool isModified() const { return modified_; }
    const std::vector<Json>& replays() const { return replays_; }
    eng::TableView* table() const;
    eng::Node* part(const std::string& route) const;

protected:
    void onLoad() override;

private:
    void buildTable();
    void connectControls();
    void changed(Condition next);
    void sendGetReplays(bool first);
    void onReplays(bool first, const Json& reply);
    void reloadTable();
    // Fetches the row's record (cached), then hands it on.
    void withRecord(const Json& replay, std::function<void(const Json& record)> then) const;

    Json club_;
    Json gameFlags_;
    Condition condition_;
    bool modified_ = false;
    std::vector<Json> replays_;
    eng::NodeRef table_;
};
