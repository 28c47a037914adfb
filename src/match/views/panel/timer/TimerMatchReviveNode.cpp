/*
 * Shows the revival offer and carries the player's answer to the controller. The constructor asks
 * for the price, which reaches cost_ through a callback, and then draws the state; later states
 * come through updateInfo(), which also starts or stops the one-second countdown. revive() checks
 * a known price against the player's holdings before it sends its request, while giveUp() sends
 * one without a check. Both end in handBack(), called from the reply callback.
 */
#include "match/views/panel/timer/TimerMatchReviveNode.h"

#include "common/controller/ItemController.h"
#include "common/views/DisplayUtils.h"
#include "core/ext/NodeEx.h"
#include "core/util/StringUtil.h"
#include "core/util/TimeUtils.h"
#include "engine/draw/Sprite.h"
#include "match/config/MatchEnums.h"
#include "match/controller/TimerMatchController.h"
#include "match/model/timer/TimerMatchRoomData.h"
#include "match/views/MatchViewKit.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"
#include "record/Record.h"

namespace R = MatchEnums::timerResultStatus;

namespace {

constexpr float kIconSize = 60;

}  // namespace

TimerMatchReviveNode::TimerMatchReviveNode(const Json& state)
    : BaseNode("TimerMatchReviveNode", MatchViewKit::layoutPath(LAYOUT)), state_(state) {
    eng::Node* root = layout();
    MatchViewKit::setText(
        root, "lab1",
        "复活后积分恢复初始积分：" + Record::id(Record::object(state, "props"), "avoidRelegationScore", "0"));
    MatchViewKit::onClick(root, "buttom/reviveBtn", [this] { revive(); });
    MatchViewKit::onClick(root, "buttom/noreviveBtn", [this] { giveUp(); });
    readCost();
    updateInfo(state);
}

void TimerMatchReviveNode::readCost() {
    TimerMatchController* controller = TimerMatchController::find();
    if (!controller) return;
    controller->checkRoomData(
        std::nullopt, Record::id(state_, "matchRoomDataId"), [ref = getRef()](TimerMatchRoomData* room) {
            auto* self = dynamic_cast<TimerMatchReviveNode*>(ref.get());
            // No match record: the button keeps its text, the fee goes unchecked.
            if (!self || !room) return;
            eng::Node* button = MatchViewKit::find(self->layout(), "buttom/reviveBtn");
            self->cost_ = room->getReviveCost();
            if (!self->cost_) {
                MatchViewKit::setText(button, "lab2", FREE_TEXT);
                // A free revival is stored as amount 0, so that an empty cost_ keeps one meaning:
                // no price is known and revive() skips its check.
                self->cost_ = Json{{"amount", 0}};
                return;
            }
            if (eng::Node* holder = MatchViewKit::find(button, "icon")) {
                holder->removeAllChildren();
                auto icon =
                    DisplayUtils::getItemIcon(Record::integer(*self->cost_, "itemId"), eng::Size{kIconSize, kIconSize});
                icon->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
                holder->addChild(std::move(icon));
            }
            MatchViewKit::setText(button, "lab2", StringUtil::formatNum(Record::number(*self->cost_, "amount")));
        });
}

// The group with the two buttons and the countdown label shows for REVIVE alone; the number of
// players left is refreshed for every status.
void TimerMatchReviveNode::updateInfo(const Json& state) {
    state_ = state;
    eng::Node* root = layout();
    const bool reviving = Record::integer(state, "state") == R::REVIVE;
    MatchViewKit::show(root, "buttom", reviving);
    MatchViewKit::setText(root, "lab2", "剩余人数：" + Record::id(state, "playerCount", "0"));
    updateCountdown();
}

void TimerMatchReviveNode::updateCountdown() {
    eng::Node* label = MatchViewKit::find(layout(), "buttom/timelab");
    if (Record::integer(state_, "state") != R::REVIVE) {
        stopCountdown();
        if (label) label->setVisible(false);
        return;
    }
    // A second REVIVE update leaves a running countdown alone.
    if (deadline_) return;
    const int64_t eliminated = Record::int64(state_, "eliminateTime");
    // The count runs from the elimination, so time already spent is lost: eliminated at second
    // 1000 with a duration of 30, the deadline is 1030, and at 1012 there are 18 seconds left.
    // Without a positive eliminateTime it runs from the present server time.
    const int64_t from = eliminated > 0 ? TimeUtils::fixToSecondTime(eliminated) : TimeUtils::getServerTime();
    deadline_ = from + Record::int64(state_, "reviveDuration");
    if (label) label->setVisible(true);
    if (*deadline_ - TimeUtils::getServerTime() <= 0) {
        MatchViewKit::setText(layout(), "buttom/timelab", "0秒");
        // No tick is scheduled on this path, so the deadline is cleared to keep isCounting()
        // false.
        deadline_.reset();
        return;
    }
    NodeEx::schedule(
        *this, [this] { tick(); }, 1.f);
}

void TimerMatchReviveNode::tick() {
    if (!deadline_) return;
    // Worked out from the server time at each tick, not counted down, so late or skipped ticks
    // cause no drift.
    const int64_t left = *deadline_ - TimeUtils::getServerTime();
    MatchViewKit::setText(layout(), "buttom/timelab", std::to_string(left) + "秒");
    // The server decides what happens at the deadline; the view only stops counting.
    if (left <= 0) stopCountdown();
}

// Ends the schedule by stopping every action on this node, so any other action run on the node
// itself would end with it. With the deadline cleared, a later REVIVE state can start a new count.
void TimerMatchReviveNode::stopCountdown() {
    deadline_.reset();
    stopAllActions();
}

void TimerMatchReviveNode::revive() {
    if (cost_) {
        const int itemId = Record::integer(*cost_, "itemId");
        const int64_t amount = Record::int64(*cost_, "amount");
        // An equal count is enough: for a price of 200, holding 200 passes and 199 stops here. On
        // a shortage no request is sent; gold offers the way to the shop, any other item just
        // shows a toast.
        if (ItemController::getInstance().getItemCount(itemId) < amount) {
            if (itemId == ItemController::COINGOLD_ID) {
                DisplayUtils::openAlert(
                    SHORT_TEXT, "现在购买",
                    [] {
                        MatchViewKit::raise(LobbyEventConfig::LOBBY_EVT_OPENSHOPPANEL, LobbyEnums::EnterShopType::GOLD);
                    },
                    "取消", [] {});
            } else {
                DisplayUtils::showToast(SHORT_TEXT);
            }
            return;
        }
    }
    TimerMatchController* controller = TimerMatchController::find();
    if (!controller) return;
    controller->requestAvoidRelegation(Record::id(state_, "matchRoomDataId"), [ref = getRef()](const Json&) {
        auto* self = dynamic_cast<TimerMatchReviveNode*>(ref.get());
        if (!self) return;
        self->stopCountdown();
        self->handBack(R::REVIVE_SUCCESS);
    });
}

// FAILURE is written in the reply callback, so until then the record keeps its status and the view
// stays as it is.
void TimerMatchReviveNode::giveUp() {
    TimerMatchController* controller = TimerMatchController::find();
    if (!controller) return;
    controller->requestQuitMatch(std::nullopt, Record::id(state_, "matchRoomDataId"), [ref = getRef()](const Json&) {
        if (auto* self = dynamic_cast<TimerMatchReviveNode*>(ref.get())) self->handBack(R::FAILURE);
    });
}

// The whole record goes back with just its status changed, so the receiver still has the room id
// and the other result values.
void TimerMatchReviveNode::handBack(int state) {
    state_["state"] = state;
    if (TimerMatchController* controller = TimerMatchController::find()) controller->switchPanel(state_);
}
