#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Json.h"
#include "core/view/BasePanel.h"

// The settings of a private-room table: music and effect switches, the worn table cloth of the
// dialog's table type with a button to change it, the log upload, and the location and leave
// buttons. The thumbnail follows every cloth the attire controller announces for that table
// type. The dialog stores nothing itself: the switches are the audio manager's.
class GameSetPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "common.views.panel.seting.GameSetPanel";
    static constexpr const char* LAYOUT_PATH = "common.layout.layout_gameset_panel";
    static constexpr float THUMB_WIDTH = 302;
    static constexpr float THUMB_HEIGHT = 165;

    // `args`: {tableType}.
    explicit GameSetPanel(const Json& args);
    static void registerClass();

    int getTableType() const { return tableType_; }
    // The worn cloth's attire id, when one is known.
    std::optional<int64_t> getUsingDeskId() const { return usingDesk_; }

protected:
    GameSetPanel(const char* clsName, const char* layoutPath, const Json& args);
    void onLoad() override;
    void onDestroy() override;
    // The buttons only a private room has; the gold-table dialog has none.
    virtual void bindRoomButtons();

private:
    void bindSwitches();
    void onAttiredDesk(const Json& event);
    void drawThumbnail();

    int tableType_;
    std::optional<int64_t> usingDesk_;
};
