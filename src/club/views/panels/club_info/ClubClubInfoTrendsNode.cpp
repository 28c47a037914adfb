/*
 * Shows the club's trends as a table that loads more rows at both ends. The rows and their heights
 * sit in two parallel arrays that change together, and the table reads its count, sizes and cells
 * from them. Dragging past an end sends a request keyed by the row at that end, and the reply is
 * merged there before the table reloads. A search empties both arrays and starts again from the
 * first page with the current filter.
 */
#include "club/views/panels/club_info/ClubClubInfoTrendsNode.h"

#include <algorithm>
#include <cstdio>

#include "club/ClubLocalize.h"
#include "club/config/ClubConsts.h"
#include "club/message/ClubMessage.h"
#include "club/views/ClubLayout.h"
#include "club/views/ClubViewKit.h"
#include "club/views/components/ClubScrollViewDragLoadComponent.h"
#include "club/views/components/ClubTableViewReloadComponent.h"
#include "common/views/DisplayUtils.h"
#include "core/ext/NodeEx.h"
#include "core/message/GrpcDefines.h"
#include "core/util/StringUtil.h"
#include "core/util/TimeUtils.h"
#include "engine/draw/Label.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TableView.h"
#include "record/Record.h"

namespace {

// The name makeRow gives a cell's content and bindRow finds it by; the two must agree.
constexpr const char* kItem = "item";

bool allDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The text in lines of the row's characters per line, the lines the row's height is counted
// from: the label then lays out lines it is given instead of searching for its own breaks.
std::string inLines(const std::string& text) {
    using Node = ClubClubInfoTrendsNode;
    const auto chars = static_cast<int>(StringUtil::utf8CharCount(text));
    if (chars <= static_cast<int>(Node::LINE_CHARS)) return text;
    std::string out;
    // Positions count from 1 and the end is passed before the start. If a line held 30 characters,
    // a text of 65 would be cut at 1 to 30, 31 to 60 and 61 to 90, the last range reaching past
    // the end.
    for (int first = 1; first <= chars; first += static_cast<int>(Node::LINE_CHARS)) {
        if (!out.empty()) out += '\n';
        out += StringUtil::subUtf8Str(text, first + static_cast<int>(Node::LINE_CHARS) - 1, first);
    }
    return out;
}

std::string rowTime(const Json& trend) {
    // The row's time is in milliseconds and is divided down to seconds. The 7th of March at 9:05
    // reads "03/07 09:05".
    const DateTable t = TimeUtils::getServerTimeObj(Record::asInt64(Record::field(trend, "time")) / 1000);
    char out[32];
    std::snprintf(out, sizeof out, "%02d/%02d %02d:%02d", t.month, t.day, t.hour, t.min);
    return out;
}

}  // namespace

ClubClubInfoTrendsNode::ClubClubInfoTrendsNode(const Json& club)
    : BaseNode("ClubClubInfoTrendsNode", LAYOUT_PATH), club_(club.is_object() ? club : Json::object()) {
    setAnchorPoint({0, 0});
}

Json ClubClubInfoTrendsNode::clubId() const {
    return Record::field(club_, "clubId");
}

// Null until buildTable has run, or when the layout has no container; callers check it.
eng::TableView* ClubClubInfoTrendsNode::table() const {
    return static_cast<eng::TableView*>(table_.get());
}

void ClubClubInfoTrendsNode::onLoad() {
    eng::Node* node = clubGetChildByRoute(layout(), "node");
    // A second load stops here, as another table and first request would double the rows.
    if (!node || table()) return;
    ClubLocalize::formatLabels(*node);
    ClubLayout::fitChildren(*node, getContentSize());
    // The children of the inner bar are fitted one by one, against the bar itself.
    if (eng::Node* bar = node->getChildByName("node")) {
        for (const auto& child : bar->getChildren()) ClubLayout::applyCCCWidget(*child, bar);
    }
    if (auto* box = dynamic_cast<eng::EditBox*>(clubGetChildByRoute(node, "node.editBox"))) {
        box->setMaxLength(FILTER_MAX_LENGTH);
        box->addEventListener([this](eng::EditBox& b, eng::EditBox::EventType type) {
            if (type == eng::EditBox::EventType::ENDED || type == eng::EditBox::EventType::RETURN)
                setFilter(b.getText());
        });
    }
    if (eng::Node* b = clubGetChildByRoute(node, "node.btnSearch")) NodeEx::addNodeClick(*b, [this] { search(); });
    buildTable();
    // With no rows yet the request carries no trend id, which makes it the one for the first page.
    sendGetClubTrendsWithBackward();
}

float ClubClubInfoTrendsNode::rowHeightOf(const std::string& content) {
    const std::size_t chars = StringUtil::utf8CharCount(content);
    // Rounds up: if a line held 30 characters, 31 would give (31 + 29) / 30 = 2 lines. Empty
    // content gives 0 lines and so the minimum height. The count must match the breaks made by
    // inLines, or text would outgrow its row.
    const std::size_t lines = (chars + LINE_CHARS - 1) / LINE_CHARS;
    return std::max(MIN_ROW_HEIGHT, LINE_HEIGHT * static_cast<float>(lines));
}

eng::Size ClubClubInfoTrendsNode::getCellSize(std::size_t index) const {
    // An index beyond the known heights gets the minimum height instead of reading past the array.
    return {rowWidth_, index < heights_.size() ? heights_[index] : MIN_ROW_HEIGHT};
}

void ClubClubInfoTrendsNode::buildTable() {
    eng::Node* container = clubGetChildByRoute(layout(), "node.container");
    if (!container) return;
    rowWidth_ = container->getContentSize().width;
    auto made = std::make_unique<eng::TableView>();
    made->setDirection(eng::ScrollView::Direction::VERTICAL);
    made->setVerticalFillOrder(eng::TableView::VerticalFillOrder::TOP_DOWN);
    made->setContentSize(container->getContentSize());
    made->setAnchorPoint({0, 0});
    eng::TableViewDataSource source;
    source.numberOfCells = [this](eng::TableView&) { return trends_.size(); };
    source.cellSizeForIndex = [this](eng::TableView&, std::size_t row) { return getCellSize(row); };
    source.cellAtIndex = [this](eng::TableView& t, std::size_t row) {
        // Cells that scrolled out are reused, so bindRow has to set everything that differs
        // between rows.
        std::unique_ptr<eng::TableViewCell> cell = t.dequeueCell();
        if (!cell) cell = makeRow(t);
        bindRow(*cell, row);
        return cell;
    };
    made->setDataSource(std::move(source));
    eng::TableView& view = container->addChild(std::move(made), 0, "tableView");
    // The container owns the table; the page keeps only a reference to it.
    table_ = view.getRef();
    ClubTableViewReloadComponent::run(view);
    using Load = ClubScrollViewDragLoadComponent::LOAD_DIRECTION;
    ClubScrollViewDragLoadComponent::run(view, Load::TOP_AND_BOTTOM, [this](Load end) {
        if (end == Load::TOP) {
            sendGetClubTrendsWithForward();
        } else {
            sendGetClubTrendsWithBackward();
        }
    });
}

std::unique_ptr<eng::TableViewCell> ClubClubInfoTrendsNode::makeRow(eng::TableView&) const {
    auto cell = std::make_unique<eng::TableViewCell>();
    cell->addChild(std::make_unique<BaseNode>("ClubClubInfoTrendItem", ITEM_LAYOUT_PATH), 0, kItem);
    return cell;
}

void ClubClubInfoTrendsNode::bindRow(eng::TableViewCell& cell, std::size_t row) const {
    auto* item = static_cast<BaseNode*>(cell.getChildByName(kItem));
    eng::Node* bg = item ? clubGetChildByRoute(item->layout(), "bg") : nullptr;
    if (!bg || row >= trends_.size()) return;
    const Json& trend = trends_[row];
    const eng::Size size = getCellSize(row);
    // A reused cell still has the height of its former row, so the size is set before the labels
    // are centred on it.
    cell.setContentSize(size);
    bg->setContentSize(size);
    if (auto* message = dynamic_cast<eng::Label*>(bg->getChildByName("message"))) {
        message->setString(inLines(Record::text(trend, "content")));
        message->setPositionY(size.height / 2);
    }
    if (auto* time = dynamic_cast<eng::Label*>(bg->getChildByName("time"))) {
        time->setString(rowTime(trend));
        time->setPosition(size.width - TIME_RIGHT, size.height / 2);
    }
}

void ClubClubInfoTrendsNode::sendGetClubTrendsWithBackward() {
    Json request{{"upOrDown", false}};
    // The last row's id marks where the next page starts; the reply is appended after it.
    if (!trends_.empty()) request["trendId"] = Record::field(trends_.back(), "_id");
    sendGetClubTrends(std::move(request));
}

void ClubClubInfoTrendsNode::sendGetClubTrendsWithForward() {
    Json request{{"upOrDown", true}};
    // The first row's id is the mark here, and the reply goes in front of it.
    if (!trends_.empty()) request["trendId"] = Record::field(trends_.front(), "_id");
    sendGetClubTrends(std::move(request));
}

void ClubClubInfoTrendsNode::sendGetClubTrends(Json request) {
    // The filter is checked when it is searched: only digits reach here, as a number.
    if (code_ && allDigits(*code_)) request["code"] = std::stoll(*code_);
    request["appId"] = ClubMessage::CLUB_APP_ID;
    request["clubId"] = clubId();
    request["num"] = clubConsts::QUERY_NUM;
    // Taken from the request now, so that the reply is merged at the end it was asked for.
    const bool forward = Record::asBool(Record::field(request, "upOrDown"));
    clubCreateSimpleGrpcRequest(GrpcDefines::club_getClubTrends, request,
                                [self = getRef(), forward](const Json& reply) {
                                    if (auto* page = static_cast<ClubClubInfoTrendsNode*>(self.get()))
                                        page->mergeTrends(reply, forward);
                                });
}

void ClubClubInfoTrendsNode::mergeTrends(const Json& reply, bool forward) {
    const Json* rows = Record::find(reply, "trends");
    // A reply without a list of trends changes nothing and does not reload the table.
    if (!rows || !rows->is_array()) return;
    Json fresh = Json::array();
    std::vector<float> heights;
    // A row without a key could not be paged from: it is left out.
    for (const Json& row : *rows) {
        if (!row.is_object() || !Record::toId(Record::field(row, "_id"))) continue;
        fresh.push_back(row);
        // Heights are worked out once per row as it arrives, so the table can ask for sizes
        // without measuring text again.
        heights.push_back(rowHeightOf(Record::text(row, "content")));
    }
    const auto at = forward ? trends_.begin() : trends_.end();
    // With rows c, d on screen and a, b in the reply, forward gives a, b, c, d and backward c, d,
    // a, b. The heights must go in at the same end, or rows would be drawn with the heights of
    // others.
    trends_.insert(at, fresh.begin(), fresh.end());
    heights_.insert(forward ? heights_.begin() : heights_.end(), heights.begin(), heights.end());
    reload(forward);
}

void ClubClubInfoTrendsNode::setFilter(const std::string& text) {
    const std::string trimmed(StringUtil::trim(text));
    if (trimmed.empty()) {
        // No value means no filter, so blank text brings back the trends of all players.
        code_.reset();
    } else {
        code_ = trimmed;
    }
}

void ClubClubInfoTrendsNode::search() {
    // Read from the box again, so the search uses its present text even if no end-of-editing event
    // came.
    if (auto* box = dynamic_cast<eng::EditBox*>(clubGetChildByRoute(layout(), "node.node.editBox")))
        setFilter(box->getText());
    // Refused before anything is emptied: the rows on screen stay with the table.
    if (code_ && !allDigits(*code_)) {
        DisplayUtils::showToast("玩家 ID 必须是数字");
        return;
    }
    // Emptied before the request is built, since a remaining row would put its id in the request
    // and continue the old list.
    trends_ = Json::array();
    heights_.clear();
    reload();
    sendGetClubTrendsWithBackward();
}

// The flag says that the new rows went in before the old ones. Without a table there is nothing to
// reload.
void ClubClubInfoTrendsNode::reload(bool rowsInFront) {
    if (eng::TableView* view = table()) ClubTableViewReloadComponent::superReload(*view, rowsInFront);
}
