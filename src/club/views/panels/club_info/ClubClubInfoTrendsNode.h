#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/view/BaseNode.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Size.h"

namespace eng {
class TableView;
class TableViewCell;
}  // namespace eng

// The club's activity log: pages of 20 rows, grown at the bottom by the first page and every
// pull past the end and at the top by a pull past the start, filtered by one player's user
// code. Rows are recycled by a table view whose row heights come from the text's length.
// Holds the club's record and, for its own life, the rows and the filter; main thread only.
class ClubClubInfoTrendsNode : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_club_info_trends";
    static constexpr const char* ITEM_LAYOUT_PATH = "club.layout.layout_club_club_info_trend_item";
    static constexpr int FILTER_MAX_LENGTH = 8;
    // A row is this high per started group of this many characters, and never lower than
    // the least height.
    static constexpr float LINE_HEIGHT = 38;
    static constexpr std::size_t LINE_CHARS = 40;
    static constexpr float MIN_ROW_HEIGHT = 70;
    static constexpr float TIME_RIGHT = 20;

    explicit ClubClubInfoTrendsNode(const Json& club);

    // Rows at the bottom: after the last held row.
    void sendGetClubTrendsWithBackward();
    // Rows at the top: before the first held row.
    void sendGetClubTrendsWithForward();
    // Completes the request with the club, the page size and the filter, and sends it.
    void sendGetClubTrends(Json request);
    // Merges an answer's rows: after the held ones, or before them when `forward`.
    void mergeTrends(const Json& reply, bool forward);
    // What "搜索" does with the box's text.
    void search();
    void setFilter(const std::string& text);
    eng::Size getCellSize(std::size_t index) const;
    static float rowHeightOf(const std::string& content);
    void reload(bool rowsInFront = false);

    const Json& trends() const { return trends_; }
    eng::TableView* table() const;

protected:
    void onLoad() override;

private:
    Json clubId() const;
    void buildTable();
    std::unique_ptr<eng::TableViewCell> makeRow(eng::TableView& table) const;
    void bindRow(eng::TableViewCell& cell, std::size_t row) const;

    Json club_;
    Json trends_ = Json::array();
    // Each held row's height, kept beside the rows: the table asks for every row's size at
    // each reload, and a long log would count its texts again every time.
    std::vector<float> heights_;
    float rowWidth_ = 0;
    std::optional<std::string> code_;  // the filter: the box's trimmed text when it ended
    eng::NodeRef table_;
};
