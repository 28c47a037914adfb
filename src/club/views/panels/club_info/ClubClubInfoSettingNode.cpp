/*
 * Fills the settings page and carries out its buttons. The name, owner and number come from the
 * record given at construction, while rights and the card are read from the live club, looked up
 * by id when needed. In month-card mode the first card refresh also starts the sparks and a timer
 * that repeats the refresh. Leaving, dismissing and buying run through chains of dialogs and
 * replies that capture the id or the club instead of the page, so they can finish after the page
 * has closed.
 */
#include "club/views/panels/club_info/ClubClubInfoSettingNode.h"

#include <algorithm>
#include <charconv>

#include "club/ClubLocalize.h"
#include "club/config/ClubConsts.h"
#include "club/config/ClubEventConfig.h"
#include "club/controller/ClubLobbyController.h"
#include "club/controller/ClubManagerClubController.h"
#include "club/message/ClubItemConf.h"
#include "club/model/Club.h"
#include "club/model/ClubManager.h"
#include "club/views/ClubLayout.h"
#include "club/views/ClubViewKit.h"
#include "club/views/lobby/ClubLobbyTexts.h"
#include "club/views/panels/ClubVerifyPhonePanel.h"
#include "club/views/panels/month_card/ClubMonthCardLook.h"
#include "common/controller/LoginController.h"
#include "common/model/UserData.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/util/StringUtil.h"
#include "core/util/TimeUtils.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/RepeatForever.h"
#include "engine/core/actions/Sequence.h"
#include "engine/draw/Label.h"
#include "engine/ui/EditBox.h"
#include "names/LobbyEventConfig.h"
#include "record/Record.h"

namespace {

constexpr eng::Color3B kEndingColor{255, 29, 29};
constexpr eng::Color3B kTimeColor{182, 129, 85};
constexpr std::size_t kMaxCodeDigits = 6;

void setText(eng::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<eng::Label*>(node)) label->setString(text);
}

void show(eng::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// One lap round the rectangle: the legs in order, each at the sparks' speed.
std::unique_ptr<eng::Action> lap(float sign) {
    using C = ClubClubInfoSettingNode;
    const float across = C::SPARK_WIDTH / C::SPARK_SPEED;
    const float down = C::SPARK_HEIGHT / C::SPARK_SPEED;
    return std::make_unique<eng::RepeatForever>(
        eng::Sequence::create(std::make_unique<eng::MoveBy>(across, eng::Vec2{sign * C::SPARK_WIDTH, 0}),
                              std::make_unique<eng::MoveBy>(down, eng::Vec2{0, -sign * C::SPARK_HEIGHT}),
                              std::make_unique<eng::MoveBy>(across, eng::Vec2{-sign * C::SPARK_WIDTH, 0}),
                              std::make_unique<eng::MoveBy>(down, eng::Vec2{0, sign * C::SPARK_HEIGHT})));
}

}  // namespace

ClubClubInfoSettingNode::ClubClubInfoSettingNode(const Json& club)
    : BaseNode("ClubClubInfoSettingNode", LAYOUT_PATH), club_(club.is_object() ? club : Json::object()) {
    setAnchorPoint({0, 0});
}

// Looked up anew on each call, since the club can change or go while the page is open. The result
// may be null, and callers check it.
std::shared_ptr<Club> ClubClubInfoSettingNode::liveClub() const {
    return ClubManager::getInstance().findClub(clubId());
}

Json ClubClubInfoSettingNode::clubId() const {
    return Record::field(club_, "clubId");
}

std::optional<int64_t> ClubClubInfoSettingNode::verifyCodeOf(std::string_view text) {
    // Digits only: a reading of numbers in general would take "1e3" for 1000 and "0x1F" for 31.
    if (text.empty() || text.size() > kMaxCodeDigits ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int64_t value = 0;
    // The checks above leave at most 999999, so the conversion can't fail or overflow. Leading
    // zeros are lost: "001234" becomes 1234. "12a" and an empty text have already given no value.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void ClubClubInfoSettingNode::onLoad() {
    eng::Node* node = clubGetChildByRoute(layout(), "node");
    if (!node) return;
    ClubLocalize::formatLabels(*node);
    ClubLayout::fitChildren(*node, getContentSize());
    // Without a live club both rights are false: the name is read-only, saving and dismissing are
    // hidden, leaving stays offered and the card block is hidden.
    const auto club = liveClub();
    const bool admin = club && club->isAdmin();
    const bool owner = club && club->isOwner();
    if (auto* box = dynamic_cast<eng::EditBox*>(clubGetChildByRoute(node, "infoNode.editBox"))) {
        box->setMaxLength(NAME_MAX_LENGTH);
        box->setText(Record::text(club_, "clubName"));
        box->setEnabled(admin);
    }
    show(clubGetChildByRoute(node, "infoNode.btnSave"), admin);
    show(clubGetChildByRoute(node, "btnExitClub"), !owner);
    show(clubGetChildByRoute(node, "btnDismissClub"), owner);
    setText(clubGetChildByRoute(node, "infoNode.ownerName"), Record::text(club_, "presidentNickName"));
    setText(clubGetChildByRoute(node, "infoNode.clubId"), Record::id(club_, "clubId"));
    bindButtons();
    const bool monthCardMode = club && club->isMonthCardMode();
    placeBlocks(monthCardMode);
    // Outside month-card mode this is not called, so neither the sparks nor the refresh timer
    // start.
    if (monthCardMode) refreshMonthCard();
}

void ClubClubInfoSettingNode::placeBlocks(bool monthCardMode) {
    eng::Node* offset = clubGetChildByRoute(layout(), "node.offset");
    eng::Node* info = clubGetChildByRoute(layout(), "node.infoNode");
    eng::Node* card = clubGetChildByRoute(layout(), "node.monthCardNode");
    show(card, monthCardMode);
    // Outside month-card mode the info block keeps its place from the layout. Otherwise both are
    // placed from the centre mark: at x 500 the info block goes to 360 and the card to 795.
    if (!monthCardMode || !offset || !info || !card) return;
    info->setPositionX(offset->getPositionX() - INFO_OFFSET);
    card->setPositionX(offset->getPositionX() + CARD_OFFSET);
}

void ClubClubInfoSettingNode::bindButtons() {
    const std::pair<const char*, void (ClubClubInfoSettingNode::*)()> buttons[] = {
        {"node.infoNode.btnSave", &ClubClubInfoSettingNode::saveName},
        {"node.btnExitClub", &ClubClubInfoSettingNode::exitClub},
        {"node.btnDismissClub", &ClubClubInfoSettingNode::dismissClub},
        {"node.monthCardNode.btnAddTime", &ClubClubInfoSettingNode::addTime}};
    for (const auto& [route, action] : buttons) {
        // The init capture is needed because a structured binding can't be captured by its plain
        // name before C++20. Routes absent from the layout are skipped.
        if (eng::Node* button = clubGetChildByRoute(layout(), route))
            NodeEx::addNodeClick(*button, [this, action = action] { (this->*action)(); });
    }
}

void ClubClubInfoSettingNode::refreshMonthCard() {
    eng::Node* block = clubGetChildByRoute(layout(), "node.monthCardNode");
    const auto club = liveClub();
    // Stopping here leaves the block as it was last drawn. If it happens on the very first run,
    // the timer below is not started either.
    if (!block || !club) return;
    const bool owner = club->isOwner();
    show(block->getChildByName("btnAddTime"), owner);
    const Json card = club->get("monthCard");
    const bool hasCard = card.is_object();
    auto* time = dynamic_cast<eng::Label*>(block->getChildByName("time"));
    bool ending = false;
    if (hasCard) {
        setText(block->getChildByName("name"), Record::text(card, "itemName"));
        setText(time, ClubMonthCardLook::timeLeftText(card));
        // The expiry is kept in milliseconds and the check is given seconds, hence the division.
        ending = TimeUtils::isOverDaysByTimestamp(ClubMonthCardLook::expireMsOf(card) / 1000,
                                                  clubConsts::MONTH_CARD_CLUB_HINT_DAYS);
        // The picture is only set again when the card changed its kind.
        const Json itemId = Record::field(card, "itemId");
        if (itemId != shownItemId_) ClubMonthCardLook::showImage(block->getChildByName("icon"), itemId);
        shownItemId_ = itemId;
    } else {
        setText(block->getChildByName("name"), "");
        setText(time, "");
        show(block->getChildByName("icon"), false);
        // Forgetting the kind makes the same card, equipped again later, go through showImage
        // again; otherwise the comparison above would find it unchanged and leave the icon hidden.
        shownItemId_ = nullptr;
    }
    const eng::Color3B colour = ending ? kEndingColor : kTimeColor;
    ClubLobbyTexts::setColour(time, colour.r, colour.g, colour.b);
    // The sparks draw the eye to the button for adding time, so they show only to the owner, who
    // alone sees that button, and only when the card is about to end.
    show(block->getChildByName("ps1"), ending && owner);
    show(block->getChildByName("ps2"), ending && owner);
    // This method is also the timer's own callback. Without the flag every refresh would start one
    // more timer and put another lap on the sparks, which would add up their movements.
    if (!isInitPS_) {
        isInitPS_ = true;
        startSparks();
        handle_ = schedule([this](float) { refreshMonthCard(); }, REFRESH_SECONDS);
    }
}

// The two sparks run in opposite directions. They keep moving while hidden, as refreshMonthCard
// only switches their visibility.
void ClubClubInfoSettingNode::startSparks() {
    if (eng::Node* ps1 = clubGetChildByRoute(layout(), "node.monthCardNode.ps1")) ps1->runAction(lap(1));
    if (eng::Node* ps2 = clubGetChildByRoute(layout(), "node.monthCardNode.ps2")) ps2->runAction(lap(-1));
}

void ClubClubInfoSettingNode::saveName() {
    auto* box = dynamic_cast<eng::EditBox*>(clubGetChildByRoute(layout(), "node.infoNode.editBox"));
    // The name is sent as typed, without trimming; a missing edit box sends an empty one.
    ClubManagerClubController::getInstance().sendChangeClubName(
        Json{{"clubId", clubId()}, {"clubName", box ? box->getText() : std::string()}});
}

void ClubClubInfoSettingNode::exitClub() {
    // Copied out so that the confirmation does not depend on the page still being there.
    const Json id = clubId();
    DisplayUtils::openAlert(
        ClubLocalize::format("您确定要退出本${clubAlias}吗？"), "确  认",
        [id] {
            ClubManagerClubController::getInstance().sendExitClub(Json{{"clubId", id}});
        },
        "取  消");
}

// Dismissal takes three steps: the warning, a check that the user has a bound phone, then the
// dialog for the phone code. A user without a phone is offered the binding instead, and has to
// start over from the button afterwards.
void ClubClubInfoSettingNode::dismissClub() {
    const Json id = clubId();
    DisplayUtils::openAlert(
        ClubLocalize::format("您确定要解散当前${clubAlias}吗？\n（解散后不可再恢复，请慎重选择）"), " 确  定",
        [id] {
            // Looked up when the warning is confirmed rather than when it opens, so the current
            // user and phone count.
            const UserData* user = LoginController::getInstance().getCurUser();
            if (!user || !user->isBindPhone()) {
                DisplayUtils::openAlert(
                    ClubLocalize::format("您还未绑定手机，无法解散${clubAlias}。\n请先绑定手机验证身份。"), "绑定手机",
                    [] { EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_OPENBINDPHONE); }, "取  消");
                return;
            }
            ClubVerifyPhonePanel::open(user->getBindPhone(),
                                       [id](const std::string& code, ClubVerifyPhonePanel& panel) {
                                           const auto number = verifyCodeOf(code);
                                           // A code that is empty or not all digits leaves the
                                           // dialog open, so the user can correct it.
                                           if (!number) {
                                               DisplayUtils::showToast("请输入验证码");
                                               return;
                                           }
                                           // Closing the dialog ends this callback's captures: the request is made
                                           // first.
                                           const Json request{{"clubId", id}, {"verifyCode", *number}};
                                           panel.destroy();
                                           ClubManagerClubController::getInstance().sendDismissClub(request);
                                       });
        },
        "取  消");
}

void ClubClubInfoSettingNode::addTime() {
    const auto club = liveClub();
    if (!club) return;
    clubGetUserMonthCards(
        [club](const Json& cards) {
            // Cards already in the bag are offered for equipping first; a purchase is suggested
            // only when there are none.
            if (!cards.empty()) {
                EventUtils::dispatchEvent(
                    CLUB_EVENT_RECOMMEND_EQUIP_MONTH_CARDS,
                    Json{{"isEnterClub", false}, {"clubId", club->clubId()}, {"monthCards", cards}});
                return;
            }
            openPurchaseOffer(club);
        },
        club);
}

// Gathers what the purchase dialog needs in order: the card's item config gives the mall id, the
// mall id gives the goods, and the goods' items give the configs to show. Each step starts in the
// reply to the one before. It is static and holds the club by shared pointer, so the page may
// close in between.
void ClubClubInfoSettingNode::openPurchaseOffer(const std::shared_ptr<Club>& club) {
    const Json card = club->get("monthCard");
    const auto itemId = Record::toInt64(Record::field(card, "itemId"));
    // Without a card there is no goods to match it: the mall's month cards are the offer.
    if (!itemId) {
        ClubLobbyController::getInstance().showPurchaseMonthCards();
        return;
    }
    clubSynItemConf({*itemId}, [club, itemId = *itemId](const Json&) {
        // The cache is read only inside the reply, once the item configs have been synchronised.
        // If the item is still absent, the goods are asked for with a null mall id.
        const Json* conf = clubGetItemConfFromCache(itemId);
        const Json mallId = conf ? Record::field(*conf, "mallId") : Json();
        clubGetGoodsInfoById(Json{{"mallId", mallId}}, [club](const Json& goods) {
            Json itemConf = Json::object();
            for (const char* list : {"gainItem", "costItem"}) {
                for (const Json& item : Record::list(goods, list)) {
                    const auto id = Record::toInt64(Record::field(item, "itemId"));
                    const Json* found = id ? clubGetItemConfFromCache(*id) : nullptr;
                    // Keyed by the item id as text, so an item both gained and paid takes one
                    // entry. Items without a cached config are left out.
                    if (found) itemConf[std::to_string(*id)] = *found;
                }
            }
            clubCreatePanel("club.views.panels.ClubRecommendEquipMonthCardPanel",
                            Json{{"club", club->root()}, {"goodsInfo", goods}, {"itemConf", itemConf}});
        });
    });
}
