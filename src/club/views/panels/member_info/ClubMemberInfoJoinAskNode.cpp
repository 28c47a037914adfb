/*
 * Shows the requests to join a club as a list with agree and refuse buttons, and sends invitations
 * by typed user code. joinAskList_ feeds the table: the constructor gives its first content, and
 * reload replaces it whole from the approval manager on events and drags. Rows are recycled, so
 * makeRow builds buttons that look up their request when tapped and bindRow fills in the rest.
 * Answers and invitations go out through the member controller and leave the list as it is.
 */
#include "club/views/panels/member_info/ClubMemberInfoJoinAskNode.h"

#include <algorithm>
#include <charconv>

#include "club/ClubLocalize.h"
#include "club/config/ClubEventConfig.h"
#include "club/controller/ClubManagerMemberController.h"
#include "club/model/ClubApproveManager.h"
#include "club/views/ClubLayout.h"
#include "club/views/ClubViewKit.h"
#include "club/views/components/ClubAddClickNoSwallowComponent.h"
#include "club/views/components/ClubAddOnPressAndOnReleaseComponent.h"
#include "club/views/components/ClubScrollViewDragLoadComponent.h"
#include "club/views/components/ClubTableViewReloadComponent.h"
#include "club/views/panels/member_info/ClubMemberInfoGrid.h"
#include "club/views/panels/member_info/ClubMemberInfoHeadNode.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/ShaderManager.h"
#include "core/util/StringUtil.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Widget.h"
#include "record/Record.h"

namespace {

constexpr const char* kItem = "item";
constexpr const char* kAvatar = "avatar";
// The row's frame is this much narrower than the list, centred in it.
constexpr float kRowInset = 12;

// The typed text as a user code: digits only, and a number that fits.
std::optional<int64_t> digitsOnly(const std::string& text) {
    // The digit test comes before from_chars, which by itself would accept a leading minus sign
    // and stop at the first character that does not fit.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow ends here: 9223372036854775807 passes, one more is refused. Leading zeros are
    // dropped, so 007 gives 7.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// Anything but an array becomes an empty one, so size and indexing work on the list without
// further checks.
ClubMemberInfoJoinAskNode::ClubMemberInfoJoinAskNode(const Json& club, Json joinAskList)
    : BaseNode("ClubMemberInfoJoinAskNode", LAYOUT_PATH),
      club_(club.is_object() ? club : Json::object()),
      joinAskList_(joinAskList.is_array() ? std::move(joinAskList) : Json::array()) {
    setAnchorPoint({0, 0});
}

Json ClubMemberInfoJoinAskNode::clubId() const {
    return Record::field(club_, "clubId");
}

eng::TableView* ClubMemberInfoJoinAskNode::table() const {
    return static_cast<eng::TableView*>(table_.get());
}

void ClubMemberInfoJoinAskNode::onLoad() {
    // Registered before the layout is looked at; a reload that comes while there is no table just
    // replaces the list.
    EventUtils::registeEventListener(this, clubEventConfig::GET_JOIN_ASK_LIST, [this](Json&) { reload(); });
    EventUtils::registeEventListener(this, clubEventConfig::ADD_JOIN_ASK, [this](Json&) {
        // Only an empty page shows a pushed request at once; otherwise it waits for a drag.
        if (joinAskList_.empty()) reload();
    });
    eng::Node* node = clubGetChildByRoute(layout(), "node");
    // A table already there means an earlier load has built the page.
    if (!node || table()) return;
    ClubLocalize::formatLabels(*node);
    // The page area its screen gave it.
    ClubLayout::fitChildren(*node, getContentSize());
    if (eng::Node* b = clubGetChildByRoute(layout(), "node.btnInvite")) NodeEx::addNodeClick(*b, [this] { invite(); });
    // Follows fitChildren because the table takes its width from the container.
    buildTable();
    if (eng::TableView* view = table()) ClubTableViewReloadComponent::superReload(*view);
    setEmpty();
}

void ClubMemberInfoJoinAskNode::onDestroy() {
    // The listeners hold a bare this, so they must not outlive the page.
    EventUtils::removeAllListeners(this);
}

void ClubMemberInfoJoinAskNode::buildTable() {
    eng::Node* container = clubGetChildByRoute(layout(), "node.container");
    if (!container) return;
    eng::TableView& view = ClubMemberInfoGrid::makeTable(
        *container, container->getContentSize().width, ROW_HEIGHT, [this] { return joinAskList_.size(); },
        [this](eng::TableView& t) { return makeRow(t); },
        [this](eng::TableViewCell& cell, std::size_t row) { bindRow(cell, row); });
    table_ = view.getRef();
    // A drag is how requests pushed onto a page that is not empty come into view.
    ClubScrollViewDragLoadComponent::run(view, [this](auto) { reload(); });
}

std::unique_ptr<eng::TableViewCell> ClubMemberInfoJoinAskNode::makeRow(eng::TableView& table) {
    auto cell = std::make_unique<eng::TableViewCell>();
    const float width = table.getContentSize().width;
    cell->setContentSize({width, ROW_HEIGHT});
    BaseNode& item =
        cell->addChild(std::make_unique<BaseNode>("ClubMemberInfoJoinAskItem", ITEM_LAYOUT_PATH), 0, kItem);
    eng::Node* bg = clubGetChildByRoute(item.layout(), "bg");
    if (!bg) return cell;
    bg->setContentSize({width - kRowInset, bg->getContentSize().height});
    bg->setPositionX(width / 2);
    // Follows the resize, as the children are laid out against the frame: in a list 1000 wide the
    // frame is 988, placed at 500.
    for (const auto& child : bg->getChildren()) ClubLayout::applyCCCWidget(*child, bg);
    eng::TableViewCell* row = cell.get();
    const std::pair<const char*, bool> buttons[] = {{"btnAgree", true}, {"btnRefuse", false}};
    for (const auto& [name, approve] : buttons) {
        eng::Node* button = bg->getChildByName(name);
        if (!button) continue;
        // A button widget takes its touches for itself; in the list the tap lets them through.
        if (auto* widget = dynamic_cast<eng::Widget*>(button)) widget->setTouchEnabled(false);
        ClubAddOnPressAndOnReleaseComponent::run(*button);
        // The cell is reused for other rows, so the handler keeps a reference to the cell and asks
        // for its index at the tap, not when the row is made. The flag is named anew in the
        // capture because a C++17 lambda cannot capture a structured binding directly.
        ClubAddClickNoSwallowComponent::run(*button, &table,
                                            [self = getRef(), cellRef = row->getRef(), approve = approve] {
                                                auto* page = static_cast<ClubMemberInfoJoinAskNode*>(self.get());
                                                auto* c = static_cast<eng::TableViewCell*>(cellRef.get());
                                                // The list may have been replaced by a shorter one
                                                // since the cell was bound.
                                                if (!page || !c || c->getIdx() >= page->joinAskList_.size()) return;
                                                // A copy, so that a reload replacing the list during
                                                // the call cannot pull the request away.
                                                const Json ask = page->joinAskList_[c->getIdx()];
                                                if (approve) {
                                                    page->agree(ask);
                                                } else {
                                                    page->refuse(ask);
                                                }
                                            });
    }
    return cell;
}

void ClubMemberInfoJoinAskNode::bindRow(eng::TableViewCell& cell, std::size_t row) {
    auto* item = static_cast<BaseNode*>(cell.getChildByName(kItem));
    if (!item || row >= joinAskList_.size()) return;
    const Json& ask = joinAskList_[row];
    eng::Node* bg = clubGetChildByRoute(item->layout(), "bg");
    if (!bg) return;
    if (eng::Node* holder = bg->getChildByName("head")) {
        // A reused cell still holds the picture of its former row.
        if (eng::Node* old = holder->getChildByName(kAvatar)) old->removeFromParent();
        auto avatar = ClubMemberInfoHeadNode::avatarSprite(Record::field(ask, "avatar"), AVATAR_SIZE);
        if (const auto* mask = ShaderManager::getProgram(ShaderManager::DIV_CIRCLE_ROUND_BOX)) avatar->setEffect(*mask);
        const eng::Size s = holder->getContentSize();
        avatar->setPosition(s.width / 2, s.height / 2);
        holder->addChild(std::move(avatar), 0, kAvatar);
    }
    auto setText = [bg](const char* name, const std::string& text) {
        if (auto* label = dynamic_cast<eng::Label*>(bg->getChildByName(name))) label->setString(text);
    };
    setText("userNickName", Record::text(ask, "nickName"));
    setText("userId", "ID: " + Record::id(ask, "code"));
    // Both inviter labels are written even without an inviter, to clear what a reused cell showed
    // before; the ID prefix is left off then.
    const std::string inviter = Record::text(ask, "referenceNickName");
    setText("referenceNickName", inviter);
    setText("referenceId", inviter.empty() ? "" : "ID: " + Record::id(ask, "referenceId"));
}

void ClubMemberInfoJoinAskNode::setEmpty() {
    if (eng::Node* empty = clubGetChildByRoute(layout(), "node.container.empty"))
        empty->setVisible(joinAskList_.empty());
}

void ClubMemberInfoJoinAskNode::reload() {
    // Replaces the whole list; the next line keeps the constructor's rule that it is an array.
    joinAskList_ = ClubApproveManager::getInstance().getJoinsList(clubId());
    if (!joinAskList_.is_array()) joinAskList_ = Json::array();
    if (eng::TableView* view = table()) ClubTableViewReloadComponent::superReload(*view);
    setEmpty();
}

void ClubMemberInfoJoinAskNode::agree(const Json& joinAsk) {
    // Sent at once, without asking first. The row stays until a reload brings a list without it.
    ClubManagerMemberController::getInstance().sendApproveJoinClub(
        Json{{"clubId", clubId()}, {"code", Record::field(joinAsk, "code")}, {"agree", true}});
}

void ClubMemberInfoJoinAskNode::refuse(const Json& joinAsk) {
    const std::string text = "您确定拒绝玩家\n(昵称:" + Record::text(joinAsk, "nickName") +
                             ", ID: " + Record::id(joinAsk, "code") + ")\n" +
                             ClubLocalize::format("加入${clubAlias}吗?");
    // Copied out, and this is not captured, so the answer still goes to the player named in the
    // text when the list has been reloaded or the page is gone.
    const Json clubId = this->clubId();
    const Json code = Record::field(joinAsk, "code");
    DisplayUtils::openAlert(
        text, "确认决绝",
        [clubId, code] {
            ClubManagerMemberController::getInstance().sendApproveJoinClub(
                Json{{"clubId", clubId}, {"code", code}, {"agree", false}});
        },
        "我再想想");
}

void ClubMemberInfoJoinAskNode::invite() {
    auto* box = dynamic_cast<eng::EditBox*>(clubGetChildByRoute(layout(), "node.editBox"));
    // A missing edit box counts as empty input and gets the same alert.
    const std::string text(StringUtil::trim(box ? box->getText() : std::string()));
    if (text.empty()) {
        DisplayUtils::openAlert("请填写 ID");
        return;
    }
    // Only digits: "1e7", "0x1F" or "-5" would invite somebody else than the one typed.
    const auto code = digitsOnly(text);
    if (!code) {
        DisplayUtils::openAlert("ID 必须是数字");
        return;
    }
    // The code goes out as a number, not as the typed text.
    ClubManagerMemberController::getInstance().sendInvite(Json{{"clubId", clubId()}, {"code", *code}});
}
