#pragma once

#include <optional>

#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "engine/core/Vec2.h"

namespace eng {
class ListView;
}

// The rules of one desk in a small box next to it: one line per rule of the desk's template,
// its title and value. A clear shade that lets touches through to the lobby beneath; a touch
// outside the box closes it. Opened with {config, offsetNode}: the desk's rule configuration
// in server form and the desk view's origin in world space ({x, y}, see `offsetOf`), as a
// point so that the dialog holds nothing that may go before it. Main thread only.
class ClubLobbyDeskRulePanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "club.views.panels.ClubLobbyDeskRulePanel";
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_lobby_desk_rule";
    static constexpr float WIDTH = 280;
    static constexpr float TEXT_WIDTH = 272;
    static constexpr float TEXT_LEFT = 4;
    static constexpr float LIST_MARGIN = 6;
    static constexpr float ROW_GAP = 4;
    static constexpr float DESK_DROP = 80;
    static constexpr float TOP_CLEARANCE = 4;
    static constexpr int FONT_SIZE = 20;

    explicit ClubLobbyDeskRulePanel(const Json& params);
    static void registerClass();
    // The `offsetNode` of a desk view.
    static Json offsetOf(const eng::Node& deskView);

    eng::ListView* list() const;
    // The box's height for rows of these heights.
    static float heightFor(const std::vector<float>& rowHeights);

protected:
    void onLoad() override;

private:
    void buildRows();
    void place();

    Json config_;
    std::optional<eng::Vec2> offset_;
};
