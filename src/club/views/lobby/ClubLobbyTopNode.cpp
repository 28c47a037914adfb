/*
 * Builds the whole bar in the constructor, then keeps it current through events. The card's name,
 * number, owner and head are drawn from the record copy club_, while modes, hints and the month
 * card are read from the live club, looked up anew at each use. Taps are passed on to controllers,
 * which also decide when the switcher opens. onLoad registers the listeners that redraw the card,
 * the switcher or the balances, and onDestroy removes them. While the month card line is shown, a
 * repeating action held in handle_ runs setMonthCardInfo again.
 */
#include "club/views/lobby/ClubLobbyTopNode.h"

#include <string>

#include "club/ClubLocalize.h"
#include "club/config/ClubConsts.h"
#include "club/config/ClubEventConfig.h"
#include "club/controller/ClubCreateClubController.h"
#include "club/controller/ClubJoinClubController.h"
#include "club/controller/ClubLobbyController.h"
#include "club/controller/ClubManagerClubController.h"
#include "club/model/Club.h"
#include "club/model/ClubLiveRefs.h"
#include "club/model/ClubManager.h"
#include "club/services/ClubWebViewService.h"
#include "club/views/ClubLayout.h"
#include "club/views/ClubViewKit.h"
#include "club/views/components/ClubAddClickNoSwallowComponent.h"
#include "club/views/lobby/ClubLobbyTexts.h"
#include "club/views/lobby/ListItem.h"
#include "common/controller/ItemController.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/util/ScreenMetrics.h"
#include "core/util/StringUtil.h"
#include "core/util/TimeUtils.h"
#include "engine/draw/Label.h"
#include "engine/ui/ListView.h"
#include "record/Record.h"

namespace {

// Distances from the top margin down to the origin of each group. On a display 720 high the top
// line is at 714, so the left group is put at 633, the right one at 679 and the centre at 694,
// before the layout adapter handles left and right.
constexpr float kCardHeight = 81;
constexpr float kButtonHalf = 35;
constexpr float kBalanceHalf = 20;
// The arrow picture points left: turned down while the drop-down is hidden, up while shown.
constexpr float kArrowDown = -90;
constexpr float kArrowUp = 90;
// The order of the slots, from btnBack leftwards.
constexpr const char* kButtons[] = {"btnBack", "btnHelp", "btnInvite", "btnGroup"};

eng::Node* child(eng::Node* root, const char* route) {
    return clubGetChildByRoute(root, route);
}

}  // namespace

ClubLobbyTopNode::ClubLobbyTopNode(const Json& props)
    : BaseNode("ClubLobbyTopNode", LAYOUT_PATH),
      club_(props.is_object() ? props.value("club", Json::object()) : Json::object()),
      clubs_(props.is_object() ? props.value("clubs", Json::array()) : Json::array()) {
    setAnchorPoint({0, 0});
    // value() falls back only when the key is absent, so a null or a text stored under it still
    // gets through; it is replaced here by an empty record or list.
    if (!club_.is_object()) club_ = Json::object();
    if (!clubs_.is_array()) clubs_ = Json::array();
    eng::Node* root = layout();
    if (!root) return;
    ClubLocalize::formatLabels(*root);
    if (auto* list = listView()) {
        list->setTopPadding(LIST_MARGIN);
        list->setBottomPadding(LIST_MARGIN);
        list->setItemsMargin(LIST_MARGIN);
    }
    // Decided once, when the bar is built: a partner's button stands last, so none leaves no gap.
    const std::shared_ptr<Club> club = liveClub();
    // Has to come before placeGroups, which gives a hidden button no slot.
    if (eng::Node* group = child(root, "right.btnGroup")) group->setVisible(club && club->isPartner());
    placeGroups();
    connectControls();
    drawCard();
    setItemData();
    hideClubList();
    buildClubList();
    setMonthCardInfo();
    setClubExpireRedDot();
}

// Null when the manager does not find the club, so each caller tests the result before using it.
std::shared_ptr<Club> ClubLobbyTopNode::liveClub() const {
    return ClubManager::getInstance().findClub(Record::field(club_, "clubId"));
}

eng::ListView* ClubLobbyTopNode::listView() const {
    return dynamic_cast<eng::ListView*>(child(layout(), "left.list.listView"));
}

eng::Label* ClubLobbyTopNode::labelNamed(const char* route) const {
    return dynamic_cast<eng::Label*>(child(layout(), route));
}

void ClubLobbyTopNode::placeGroups() {
    eng::Node* root = layout();
    const ClubLayout& fit = ClubLayout::getInstance();
    const float top = display().height - TOP_MARGIN;
    if (eng::Node* left = root->getChildByName("left")) {
        left->setPositionY(top - kCardHeight);
        fit.adapterTopLeft(*left);
    }
    if (eng::Node* right = root->getChildByName("right")) {
        placeRightButtons();
        right->setPositionY(top - kButtonHalf);
        fit.adapterTopRight(*right);
    }
    if (eng::Node* center = root->getChildByName("center"))
        center->setPosition(display().width / 2, top - kBalanceHalf);
    if (eng::Node* bar = root->getChildByName("monthCardInfo")) bar->setPosition(display().width / 2, display().height);
}

void ClubLobbyTopNode::placeRightButtons() {
    eng::Node* right = layout()->getChildByName("right");
    eng::Node* back = right->getChildByName("btnBack");
    if (!back) return;
    // Read before the loop, since btnBack is itself among the buttons moved. With it at x 600 and
    // btnHelp hidden, btnBack stays at 600, btnInvite goes to 520 and btnGroup to 440.
    const eng::Vec2 start = back->getPosition();
    int shown = 0;
    for (const char* name : kButtons) {
        eng::Node* button = right->getChildByName(name);
        if (!button || !button->isVisible()) continue;
        button->setPosition(start.x - BUTTON_STEP * static_cast<float>(shown++), start.y);
    }
}

void ClubLobbyTopNode::connectControls() {
    eng::Node* root = layout();
    auto click = [root](const char* route, std::function<void()> onTap) {
        if (eng::Node* node = child(root, route)) NodeEx::addNodeClick(*node, std::move(onTap));
    };
    click("left.bg.btnClubList", [this] {
        if (isClubListShown()) {
            ClubLobbyController::getInstance().hideClubList();
        } else {
            ClubLobbyController::getInstance().showClubList();
        }
    });
    click("center.l.btnPurchase", [] { ClubLobbyController::getInstance().showPurchase(); });
    click("right.btnBack", [] { ClubManagerClubController::getInstance().leaveClub(); });
    click("right.btnHelp", [] {
        EventUtils::dispatchEvent(clubEventConfig::NAVI_TO_SERVICE,
                                  Json{{"serviceType", clubServiceType::HINT_CLUB_LOBBY}});
    });
    click("right.btnInvite", [this] {
        if (const auto club = liveClub()) ClubLobbyController::getInstance().showInvite(*club);
    });
    click("right.btnGroup", [this] {
        if (const auto club = liveClub()) ClubLobbyController::getInstance().showGroup(*club);
    });
    if (eng::Node* card = child(root, "left.bg")) {
        // The click holds a node reference instead of a plain this, and does nothing when that
        // reference gives null.
        ClubAddClickNoSwallowComponent::run(*card, nullptr, [self = getRef()] {
            if (auto* bar = static_cast<ClubLobbyTopNode*>(self.get())) bar->tapCard();
        });
    }
}

void ClubLobbyTopNode::tapCard() {
    const std::shared_ptr<Club> club = liveClub();
    if (!club) return;
    ClubLobbyController::getInstance().showClubInfo(club);
    // Cleared on the live club, so the next setClubExpireRedDot finds no hint. The local shared
    // pointer keeps the club alive through the call above.
    if (club->getIsExpireHint()) club->setIsExpireHint(false);
}

void ClubLobbyTopNode::drawCard() {
    eng::Node* card = child(layout(), "left.bg");
    ClubLobbyTexts::setText(card, "labelClubName", ClubLobbyTexts::clubName(club_, CARD_NAME_LENGTH));
    ClubLobbyTexts::setText(card, "labelClubId", ClubLobbyTexts::clubNumber(club_));
    ClubLobbyTexts::setText(card, "labelClubOwner", ClubLobbyTexts::owner(club_, CARD_OWNER_LENGTH));
    ClubLobbyTexts::putHead(card ? card->getChildByName("head") : nullptr, club_, ListItem::HEAD_SIZE);
}

// Runs at build time and on each gold or score change. A club that is not found counts as not in
// cost mode: the group is hidden and its labels stay as they were.
void ClubLobbyTopNode::setItemData() {
    eng::Node* center = layout()->getChildByName("center");
    if (!center) return;
    const std::shared_ptr<Club> club = liveClub();
    const bool cost = club ? club->isCostMode() : false;
    center->setVisible(cost);
    if (!cost) return;
    const ItemController& items = ItemController::getInstance();
    ClubLobbyTexts::setText(center->getChildByName("l"), "label", std::to_string(items.getGold()));
    ClubLobbyTexts::setText(center->getChildByName("r"), "label", std::to_string(items.getMemScore()));
}

bool ClubLobbyTopNode::isClubListShown() const {
    const eng::Node* list = child(layout(), "left.list");
    return list && list->isVisible();
}

void ClubLobbyTopNode::showClubList() {
    if (eng::Node* arrow = child(layout(), "left.bg.btnClubList.2")) arrow->setRotation(kArrowUp);
    if (eng::Node* list = child(layout(), "left.list")) list->setVisible(true);
}

void ClubLobbyTopNode::hideClubList() {
    if (eng::Node* arrow = child(layout(), "left.bg.btnClubList.2")) arrow->setRotation(kArrowDown);
    if (eng::Node* list = child(layout(), "left.list")) list->setVisible(false);
}

// Drops all rows and builds them again from clubs_: one for each club, then the join row, then the
// create row if the manager allows it. Whether the drop-down is shown does not change here.
void ClubLobbyTopNode::buildClubList() {
    eng::ListView* list = listView();
    if (!list) return;
    list->removeAllItems();
    const int64_t shown = ClubLobbyTexts::clubIdOf(club_);
    for (const Json& club : clubs_) {
        auto row = std::make_unique<ListItem>(club, ClubLobbyTexts::clubIdOf(club) == shown);
        row->setCallback([self = getRef()](ListItem& tapped) {
            auto* bar = static_cast<ClubLobbyTopNode*>(self.get());
            if (!bar) return;
            // The drop-down closes even for a tap on the current club. changeClub stays last, so
            // that nothing here touches the bar or the row after it.
            bar->hideClubList();
            if (tapped.isSelected()) return;
            // The lobby rebuilds every view for the new club, this bar and its rows among them.
            if (const auto club = ClubManager::getInstance().findClub(Record::field(tapped.club(), "clubId")))
                ClubLobbyController::getInstance().changeClub(*club);
        });
        eng::Node& added = list->pushBackCustomItem(std::move(row));
        ClubAddClickNoSwallowComponent::run(added, list, [ref = added.getRef()] {
            if (auto* item = static_cast<ListItem*>(ref.get())) item->tap();
        });
    }
    addActionRow(JOIN_LAYOUT_PATH, [] { ClubJoinClubController::getInstance().openJoinClubInClub(); });
    if (ClubManager::getInstance().isCanCreateClub())
        addActionRow(CREATE_LAYOUT_PATH, [] { ClubCreateClubController::getInstance().openCreateClub(); });
}

// Needs the list view to exist: buildClubList, which calls this, has already returned when there
// is none. On a click the drop-down is hidden first, if the bar is still there, and onTap runs in
// either case.
void ClubLobbyTopNode::addActionRow(const char* layoutPath, std::function<void()> onTap) {
    eng::ListView* list = listView();
    auto row = std::make_unique<BaseNode>("ClubLobbyActionRow", layoutPath);
    row->setAnchorPoint({0, 0});
    row->setContentSize({ListItem::WIDTH, ListItem::HEIGHT});
    eng::Node& added = list->pushBackCustomItem(std::move(row));
    ClubAddClickNoSwallowComponent::run(added, list, [self = getRef(), onTap = std::move(onTap)] {
        if (auto* bar = static_cast<ClubLobbyTopNode*>(self.get())) bar->hideClubList();
        onTap();
    });
}

void ClubLobbyTopNode::hideMonthCard() {
    if (eng::Node* bar = layout()->getChildByName("monthCardInfo")) bar->setVisible(false);
    // The handle is emptied as well as stopped, so setMonthCardInfo can start a new repeat when
    // the bar is due again.
    handle_.stop();
    handle_ = eng::ActionHandle();
}

// Serves both as the first draw and as the body of the repeating action. Each run reads the club
// again, so the bar hides itself and ends the repeat as soon as the club, its mode, the card or
// the remaining time no longer calls for it.
void ClubLobbyTopNode::setMonthCardInfo() {
    const std::shared_ptr<Club> club = liveClub();
    eng::Node* bar = layout()->getChildByName("monthCardInfo");
    const Json card = club ? club->get("monthCard") : Json();
    if (!bar || !club || !club->isMonthCardMode() || !card.is_object()) {
        hideMonthCard();
        return;
    }
    // The server gives milliseconds, as a number or as decimal text.
    const int64_t expireMs = Record::toInt64(Record::field(card, "expireTime")).value_or(0);
    // The day test is given seconds, the text below milliseconds: an expireTime of 5500 is passed
    // as 5 here and as 5500 there. A time that cannot be read counts as 0.
    if (!TimeUtils::isOverDaysByTimestamp(expireMs / 1000, clubConsts::MONTH_CARD_INFO_HINT_DAYS)) {
        hideMonthCard();
        return;
    }
    bar->setVisible(true);
    const std::string name = Record::text(card, "itemName");
    const std::string left = StringUtil::getExpireTimeInDetailWithMS(expireMs);
    auto* label = dynamic_cast<eng::Label*>(bar->getChildByName("label"));
    if (label) label->setString(formatString("%s 剩余时间 %s, 请注意及时续费加时", name.c_str(), left.c_str()));
    if (eng::Node* bg = bar->getChildByName("bg"); bg && label) {
        // Measured after setString, because the width follows the new text: a label 300 wide gets
        // a background of 356.
        bg->setContentSize({label->getContentSize().width + MONTH_CARD_PADDING, bg->getContentSize().height});
    }
    // Without this test each run would add another repeat on top of the running one.
    if (!handle_.isActive())
        handle_ = NodeEx::schedule(
            *this, [this] { setMonthCardInfo(); }, 1.f);
}

void ClubLobbyTopNode::setClubExpireRedDot() {
    const std::shared_ptr<Club> club = liveClub();
    if (eng::Node* dot = child(layout(), "left.redDot"))
        dot->setVisible(club && club->isMonthCardMode() && club->getIsExpireHint());
}

void ClubLobbyTopNode::onUpdateClub(const Json& data) {
    const auto club = ClubLiveRefs::getInstance().club(data.is_object() ? data.value("club", Json()) : Json());
    if (club && club->clubId() == ClubLobbyTexts::clubIdOf(club_)) {
        // Replaced before drawCard, which reads it. An update of another club leaves the card
        // alone, and the switcher's rows listen for their own updates.
        club_ = club->root();
        drawCard();
    }
    // Both run whichever club the event names, because they read the live club and not the event.
    setMonthCardInfo();
    setClubExpireRedDot();
}

void ClubLobbyTopNode::onLoad() {
    EventUtils::registeEventListener(this, clubEventConfig::UPDATE_CLUB,
                                     [this](Json& event) { onUpdateClub(event.value("data", Json())); });
    EventUtils::registeEventListener(this, clubEventConfig::CHANGE_CLUB_LIST, [this](Json&) {
        clubs_ = Json::array();
        for (const auto& club : ClubManager::getInstance().getClubs()) clubs_.push_back(club->root());
        buildClubList();
    });
    // Each item has an event of its own, named by the common prefix and the item's id; either one
    // redraws both balances.
    for (const int id : {ItemController::GOLD_ID, ItemController::SCORE_ID}) {
        EventUtils::registeEventListener(this, std::string(ItemController::ITEM_CHANGE) + std::to_string(id),
                                         [this](Json&) { setItemData(); });
    }
}

void ClubLobbyTopNode::onDestroy() {
    // The listeners hold a plain this, so they must not outlive the bar.
    EventUtils::removeAllListeners(this);
}
