/*
 * Sets the screen up once from the cached room, then lets fee choices, item changes, server
 * replies and a one-second countdown update their own parts of it. The fee list reports a choice
 * through a callback, which stores it for the sign-up request and sets the price, its colour and
 * the buttons. A sign-up limit is checked after the list is built and from then on outranks the
 * choice. Replies can arrive after the panel has closed, so they reach it through a reference that
 * is checked first.
 */
#include "match/views/panel/timer/TimerSignUpPanel.h"

#include "common/controller/ItemController.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/util/TimeUtils.h"
#include "core/view/ViewRegistry.h"
#include "engine/draw/Label.h"
#include "engine/ui/PageView.h"
#include "match/config/MatchEnums.h"
#include "match/controller/TimerMatchController.h"
#include "match/model/base/MatchFeeData.h"
#include "match/model/timer/TimerMatchRoomData.h"
#include "match/views/MatchPageDots.h"
#include "match/views/MatchViewKit.h"
#include "match/views/panel/timer/TimerFeeColours.h"
#include "match/views/panel/timer/TimerMatchSelectSignUpCostPanel.h"
#include "match/views/panel/timer/TimerSignupADPageItem.h"
#include "names/MatchEventConfig.h"
#include "record/Record.h"

namespace {

constexpr const char* kTag = "TimerSignUpPanel";
constexpr int kCostListZ = 10;

// Replaces the first %s only: BEST_TEXT with "5" gives 最佳战绩：第5名. A pattern without %s comes back
// unchanged.
std::string withValue(const char* pattern, const std::string& value) {
    std::string text = pattern;
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, value);
    return text;
}

// Puts the controller's panel root before the class name, so callers pass the bare name.
void openPanel(const std::string& cls, const Json& args) {
    PanelManager::getInstance().createPanel(std::string(TimerMatchController::PANEL_ROOT) + cls, {}, true, false, args);
}

}  // namespace

TimerSignUpPanel::TimerSignUpPanel(const Json& args)
    : BasePanel("TimerSignUpPanel", MatchViewKit::panelOptions(LAYOUT, PanelManager::PANEL_TYPE_LV_2, false)),
      matchRoomDataId_(Record::id(args, "matchRoomDataId")) {}

void TimerSignUpPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<TimerSignUpPanel>(args);
    });
}

// Null when there is no controller or it finds no room for the id; the result is checked at each
// use.
TimerMatchRoomData* TimerSignUpPanel::room() const {
    const TimerMatchController* controller = TimerMatchController::find();
    return controller ? controller->getMatchInfoById(std::nullopt, matchRoomDataId_) : nullptr;
}

void TimerSignUpPanel::onLoad() {
    TimerMatchRoomData* current = room();
    // Hidden before the room check, so it stays hidden unless initCostBtn finds more than one fee.
    // Binding the buttons this early also lets a panel without a room be closed.
    MatchViewKit::show(layout(), "rightnode/costlistBtn", false);
    bindButtons();
    if (!current) return;
    MatchViewKit::setText(layout(), "title", current->getName());
    const Json& pictures = current->getAdList();
    if (pictures.is_array() && !pictures.empty()) {
        initAdList(pictures);
    } else {
        initHistory(*current);
    }
    MatchViewKit::setText(layout(), "rightnode/timelab", TimeUtils::getFormatDate(current->getStartTime()));
    initCostBtn();
    // Must follow initCostBtn: a fee choice made while isPass is still true sets the sign-up
    // buttons, and the limit then has to override them.
    checkLimit();
    showHalf(current->getPlayerStatus() == MatchEnums::PLAYER_STATUS::SIGNUP);
    startCountdown();
    // Watches the item of each fee's first cost entry, so a change in the player's stock refreshes
    // the fee list. The event name is ITEM_CHANGE followed by the item id; a fee without costs has
    // no item to watch and is skipped.
    for (const MatchFeeData* fee : current->getTimerSignUpCosts()) {
        const Json& costs = fee->getFeeCost();
        if (costs.empty()) continue;
        EventUtils::registeEventListener(
            kTag, ItemController::ITEM_CHANGE + std::to_string(Record::integer(costs[0], "itemId")),
            [this](Json&) { updateCount(); });
    }
}

void TimerSignUpPanel::onDestroy() {
    // The listeners capture this, so they must not outlive the panel.
    EventUtils::removeAllListeners(kTag);
}

void TimerSignUpPanel::bindButtons() {
    eng::Node* root = layout();
    MatchViewKit::onClick(root, "closeBtn", [this] { destroy(); });
    MatchViewKit::onClick(root, "rightnode/signupBtn", [this] { signUp(); });
    // The message is read at the click, so it is the latest reason: the room's limit or a fee the
    // player can't pay.
    MatchViewKit::onClick(root, "rightnode/signupGrayBtn", [this] { DisplayUtils::openAlert(noPassMessage, "确定"); });
    MatchViewKit::onClick(root, "rightnode2/exitBtn", [this] { quit(); });
    MatchViewKit::onClick(root, "detailBtn", [this] {
        openPanel("TimerSignUpDetailPanel", {{"matchRoomDataId", matchRoomDataId_}});
    });
    MatchViewKit::onClick(root, "rightnode/costlistBtn", [this] {
        // There is no list in a room without fees, so the pointer stays null there.
        if (costPanel) costPanel->setVisible(!costPanel->isVisible());
    });
    MatchViewKit::onClick(root, "rightnode/helpBtn", [this] {
        openPanel("TimerMatchCostHelpPanel", {{"matchRoomDataId", matchRoomDataId_}});
    });
}

void TimerSignUpPanel::signUp() {
    TimerMatchController* controller = TimerMatchController::find();
    if (!controller) return;
    // A room without fees has no fee to name: its sign-up goes out without one.
    std::optional<std::string> feeId;
    if (curClickData) feeId = Record::id(curClickData->data, "_id");
    // The request may outlast the panel, so the callback holds a reference instead of this and
    // stops if the cast gives null. The cached head count is raised before the event goes out, so
    // that listeners reading it find the new number.
    controller->requestSignUp(feeId, [ref = getRef()](const Json&) {
        auto* self = dynamic_cast<TimerSignUpPanel*>(ref.get());
        if (!self) return;
        self->showHalf(true);
        if (TimerMatchRoomData* r = self->room()) r->addPlayerCount();
        MatchViewKit::raise(MatchEventConfig::MATCH_EVT_TIMER_UPDATE_PEOPLENUM);
    });
}

void TimerSignUpPanel::quit() {
    TimerMatchController* controller = TimerMatchController::find();
    if (!controller) return;
    controller->requestQuitMatch(std::nullopt, matchRoomDataId_, [ref = getRef()](const Json&) {
        // Shown before the panel check, so the player is told of the quit even if the panel has
        // closed meanwhile.
        DisplayUtils::showToast(QUIT_OK_TEXT);
        auto* self = dynamic_cast<TimerSignUpPanel*>(ref.get());
        if (!self) return;
        self->showHalf(false);
        if (TimerMatchRoomData* r = self->room()) r->redPlayerCount();
        MatchViewKit::raise(MatchEventConfig::MATCH_EVT_TIMER_UPDATE_PEOPLENUM);
    });
}

// The two halves exclude each other: rightnode holds the sign-up, rightnode2 the countdown and the
// exit button.
void TimerSignUpPanel::showHalf(bool signedUp) {
    MatchViewKit::show(layout(), "rightnode", !signedUp);
    MatchViewKit::show(layout(), "rightnode2", signedUp);
}

void TimerSignUpPanel::initHistory(const TimerMatchRoomData& room) {
    eng::Node* left = MatchViewKit::find(layout(), "leftnode");
    const int best = room.getRecord().getBestRank();
    MatchViewKit::show(left, "icon", best > 0);
    MatchViewKit::show(left, "icon_gray", best <= 0);
    // A best rank of 0 or less means no record yet: grey icon and the invitation text instead of a
    // place.
    MatchViewKit::setText(left, "lab", best > 0 ? withValue(BEST_TEXT, std::to_string(best)) : NO_RECORD_TEXT);
    MatchViewKit::show(layout(), "leftnode", true);
    MatchViewKit::show(layout(), "leftads", false);
}

void TimerSignUpPanel::initAdList(const Json& urls) {
    auto* pager = dynamic_cast<eng::PageView*>(MatchViewKit::find(layout(), "leftads/adsPageview"));
    if (!pager) return;
    // Old pages go first, so that the dots are reset to the number of pages just added.
    pager->removeAllPages();
    for (const Json& url : urls) pager->addPage(std::make_unique<TimerSignupADPageItem>(Record::asText(url)));
    resetPageIndicator(pager->getPageCount());
    pager->addPageEventListener([this](eng::PageView& view) { updateIndicator(view.getCurrentPageIndex()); });
    MatchViewKit::show(layout(), "leftnode", false);
    MatchViewKit::show(layout(), "leftads", true);
}

void TimerSignUpPanel::resetPageIndicator(std::size_t pages) {
    MatchPageDots::reset(MatchViewKit::find(layout(), "leftads/indicator"), pages);
}

void TimerSignUpPanel::updateIndicator(std::size_t current) {
    MatchPageDots::select(MatchViewKit::find(layout(), "leftads/indicator"), current);
}

void TimerSignUpPanel::initCostBtn() {
    TimerMatchRoomData* current = room();
    const std::vector<const MatchFeeData*> fees =
        current ? current->getTimerSignUpCosts() : std::vector<const MatchFeeData*>{};
    // No fees, or no room, shows the free text in the fitting colour and builds no list, so
    // costPanel and curClickData stay unset.
    if (fees.empty()) {
        MatchViewKit::setText(layout(), "rightnode/costlab", TimerMatchSignUpCostItem::FREE_TEXT);
        if (eng::Label* lab = MatchViewKit::label(layout(), "rightnode/costlab"))
            lab->setTextColor(TimerFeeColours::FIT);
        MatchViewKit::show(layout(), "rightnode/helpBtn", false);
        return;
    }
    Json records = Json::array();
    for (const MatchFeeData* fee : fees) records.push_back(fee->getServerData());
    auto list = std::make_unique<TimerMatchSelectSignUpCostPanel>(
        records, [this](const TimerFeeChoice& choice) { updateSelectCost(choice); });
    // The node tree takes ownership of the list below; costPanel is only a plain pointer to it, so
    // take it before the move.
    costPanel = list.get();
    // Above the whole screen's content, at the place the layout keeps for it: it drops down over
    // the sign-up button.
    if (const eng::Node* place = MatchViewKit::find(layout(), "rightnode/costnode"))
        list->setPosition(layout()->convertToNodeSpace(place->convertToWorldSpace({0, 0})));
    layout()->addChild(std::move(list), kCostListZ, "costPanel");
    // With a single fee there is nothing to choose, so the button that opens the list stays
    // hidden.
    MatchViewKit::show(layout(), "rightnode/costlistBtn", fees.size() > 1);
}

void TimerSignUpPanel::updateCount() {
    if (costPanel) costPanel->updateItem();
}

void TimerSignUpPanel::checkLimit() {
    TimerMatchRoomData* current = room();
    // No message means no limit, and the buttons stay as the fee choice left them.
    const std::optional<std::string> limit = current ? current->getLimitMessage() : std::nullopt;
    if (!limit) return;
    noPassMessage = *limit;
    isPass = false;
    MatchViewKit::show(layout(), "rightnode/signupBtn", false);
    MatchViewKit::show(layout(), "rightnode/signupGrayBtn", true);
}

void TimerSignUpPanel::updateSelectCost(const TimerFeeChoice& choice) {
    // Kept for signUp, which sends the _id of this record as the fee.
    curClickData = choice;
    eng::Node* right = MatchViewKit::find(layout(), "rightnode");
    MatchViewKit::show(right, "helpBtn", !choice.isFit);
    MatchViewKit::setText(right, "costlab", choice.txt);
    if (eng::Label* lab = MatchViewKit::label(right, "costlab")) lab->setTextColor(TimerFeeColours::of(choice.isFit));
    // A sign-up limit decides the buttons and their message whatever fee is chosen.
    if (!isPass) return;
    // Without a limit the fee alone decides: an unaffordable one swaps in the grey button with
    // SHORT_TEXT as its message, and a later affordable one swaps the normal button back.
    MatchViewKit::show(right, "signupBtn", choice.isFit);
    MatchViewKit::show(right, "signupGrayBtn", !choice.isFit);
    if (!choice.isFit) noPassMessage = SHORT_TEXT;
}

void TimerSignUpPanel::startCountdown() {
    // The first update runs at once, so the label needs no second to fill, and no timer is set up
    // when the start has already passed.
    if (!updateCountdown()) return;
    NodeEx::schedule(
        *this, [this] { updateCountdown(); }, 1.f);
}

// Whether the start is still ahead; once it has passed the screen's timers stop for good.
bool TimerSignUpPanel::updateCountdown() {
    TimerMatchRoomData* current = room();
    // Nothing comes back for a missing room, and that case takes the same path as a match that has
    // started.
    const std::optional<std::string> left =
        current ? TimeUtils::getCurToOffsetDist(current->getStartTime()) : std::nullopt;
    if (left) {
        MatchViewKit::setText(layout(), "rightnode2/timelab", *left);
        return true;
    }
    MatchViewKit::setText(layout(), "rightnode2/timelab", STARTED_TEXT);
    // Quitting is offered only while the start is still ahead.
    MatchViewKit::show(layout(), "rightnode2/exitBtn", false);
    stopAllActions();
    return false;
}
