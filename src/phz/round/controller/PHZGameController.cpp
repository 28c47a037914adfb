/*
 * Passes calls on to the sections, which do nearly all of the work; what is decided here is a
 * fallback for the time scale and the moment at which a round's end is handled. The sections share
 * gameData_ and call one another through the references given in the constructor, so the order of
 * making and destroying matters. The end of a round is the one path that joins two sections: it
 * asks show_ whether decisions are waiting, pauses the push queue, and lets end_ run once they are
 * shown.
 */
#include "phz/round/controller/PHZGameController.h"

#include "common/controller/LoginController.h"
#include "phz/round/controller/PHZDecisionActions.h"
#include "phz/round/controller/PHZDecisionFlow.h"
#include "phz/round/controller/PHZDecisionShow.h"
#include "phz/round/controller/PHZMQController.h"
#include "phz/round/controller/PHZRoomEntry.h"
#include "phz/round/controller/PHZRoundEnd.h"
#include "phz/round/controller/PHZRoundRequests.h"
#include "phz/round/controller/PHZSceneEntry.h"
#include "phz/round/controller/PHZSeatPushes.h"
#include "phz/round/controller/RoundKit.h"

namespace phz {

namespace {

// The last decision stands this long before the round's result covers it.
constexpr float kEndAfterLastShown = 0.2f;

}  // namespace

// Each section is given the sections it calls, so these come first; the room entry, which calls on
// most of them, reaches them through this controller and comes last.
PHZGameController::PHZGameController()
    : actions_(std::make_unique<PHZDecisionActions>(gameData_)),
      show_(std::make_unique<PHZDecisionShow>(gameData_, *actions_)),
      flow_(std::make_unique<PHZDecisionFlow>(gameData_, *show_, *actions_)),
      requests_(std::make_unique<PHZRoundRequests>(gameData_, *flow_)),
      seats_(std::make_unique<PHZSeatPushes>(gameData_, *flow_)),
      scene_(std::make_unique<PHZSceneEntry>(gameData_)),
      end_(std::make_unique<PHZRoundEnd>(gameData_, *actions_, *scene_)),
      entry_(std::make_unique<PHZRoomEntry>(*this)) {}

// In the reverse order of making: no section outlives one it calls.
PHZGameController::~PHZGameController() {
    // entry_ is given the controller itself and could reach any other section through it, so it
    // goes while they all exist.
    entry_.reset();
    end_.reset();
    scene_.reset();
    seats_.reset();
    requests_.reset();
    flow_.reset();
    // Its destructor stops the waiting steps, and must do so while actions_, which the show steps
    // call, still exists.
    show_.reset();
    // gameData_ is declared before the sections, so it is destroyed after this body and outlives
    // those that were given it.
    actions_.reset();
}

std::string PHZGameController::currentUserId() {
    return LoginController::getInstance().getCurUserID();
}

double PHZGameController::getTimeScale() const {
    const double scale = gameData_.getTimeScale();
    // A scale of 0 or below counts as 1.0, so the result is always positive and can be divided by:
    // 0 gives 1.0, while 0.5 stays 0.5.
    return scale > 0 ? scale : 1.0;
}

int PHZGameController::getShowTypeByAction(int decisionType) {
    return PHZDecisionActions::getShowTypeByAction(decisionType);
}

// ---- Room entry ----------------------------------------------------------------------------

void PHZGameController::onRoomInit(const Json& push) {
    entry_->onRoomInit(push);
}

void PHZGameController::onComeback(const Json& event) {
    entry_->onComeback(event);
}

void PHZGameController::processLastFixedDecisions(const Json& record) {
    entry_->processLastFixedDecisions(record);
}

void PHZGameController::onSendCardComplete() {
    entry_->onSendCardComplete();
}

void PHZGameController::onDangDiComplete() {
    entry_->onDangDiComplete();
}

// ---- Seats ---------------------------------------------------------------------------------

void PHZGameController::onSitDown(const Json& push) {
    seats_->onSitDown(push);
}

void PHZGameController::onCancelTrusteeship(const Json& push) {
    seats_->onCancelTrusteeship(push);
}

void PHZGameController::processPlayerTakeOver(const PHZPlayerData* player) {
    seats_->processPlayerTakeOver(player);
}

void PHZGameController::onDisconnect(const Json& push) {
    seats_->onDisconnect(push);
}

void PHZGameController::onLocation(const Json& push) {
    seats_->onLocation(push);
}

void PHZGameController::onEmoji(const Json& push) {
    seats_->onEmoji(push);
}

// ---- Single decisions ----------------------------------------------------------------------

void PHZGameController::onDoAction(const Decision& decision, bool isLast) {
    // Runs at once, with no step recorded in show_: isShowing() does not see it and
    // cancelShowDecisions() cannot stop it. The staggered steps end in the same call on actions_,
    // after their delay.
    actions_->onDoAction(decision, isLast);
}

void PHZGameController::onMoCard(const Decision& decision, bool hideAni, bool lowerCount) {
    actions_->onMoCard(decision, hideAni, lowerCount);
}

void PHZGameController::onDoPlayCard(const Decision& decision, bool hideAni) {
    actions_->onDoPlayCard(decision, hideAni);
}

void PHZGameController::onDangdiStart(const Decision& decision) {
    actions_->onDangdiStart(decision);
}

void PHZGameController::onNotifyDiscard(const Decision& decision) {
    actions_->onNotifyDiscard(decision);
}

void PHZGameController::onEatCard(const Decision& decision) {
    actions_->onEatCard(decision);
}

void PHZGameController::onPeng(const Decision& decision) {
    actions_->onPeng(decision);
}

void PHZGameController::onKaiZhao(const Decision& decision) {
    actions_->onKaiZhao(decision);
}

void PHZGameController::onSaoAction(const Decision& decision) {
    actions_->onSaoAction(decision);
}

void PHZGameController::onLongCardsToDesk(const Decision& decision) {
    actions_->onLongCardsToDesk(decision);
}

void PHZGameController::onChongZhaoAction(const Decision& decision) {
    actions_->onChongZhaoAction(decision);
}

void PHZGameController::onActionHu(const Decision& decision, bool isLast) {
    actions_->onActionHu(decision, isLast);
}

void PHZGameController::onActionHuCard(const Decision& decision) {
    actions_->onActionHuCard(decision);
}

void PHZGameController::onDianPaoAction(const Decision& decision) {
    actions_->onDianPaoAction(decision);
}

void PHZGameController::onHuangZhuang() {
    actions_->onHuangZhuang();
}

void PHZGameController::onDangdiEnd(const Decision& decision) {
    actions_->onDangdiEnd(decision);
}

// ---- Staggered showing of made decisions ---------------------------------------------------

void PHZGameController::processShowDecisions(const std::vector<Decision>& decisions) {
    // Returns once the steps are scheduled, not once they have been shown; an empty list schedules
    // nothing.
    show_->processShowDecisions(decisions);
}

void PHZGameController::cancelShowDecisions() {
    show_->cancelShowDecisions();
}

std::size_t PHZGameController::pendingShowSteps() const {
    // Counts decisions only, so it can be 0 while isShowing() is still true because an afterShown
    // step waits.
    return show_->pendingShowSteps();
}

bool PHZGameController::isShowing() const {
    return show_->isShowing();
}

// ---- Pushes of the decision flow and the offers --------------------------------------------

void PHZGameController::onPlayerObserve(const Json& push) {
    flow_->onPlayerObserve(push);
}

void PHZGameController::onPlayerDecisionData(const Json& push) {
    flow_->onPlayerDecisionData(push);
}

void PHZGameController::onCutDown(const Json& data) {
    flow_->onCutDown(data);
}

void PHZGameController::processDecisions(const std::vector<Decision>& decisions) {
    // Goes to flow_, unlike processShowDecisions, which hands its list straight to show_.
    flow_->processDecisions(decisions);
}

void PHZGameController::onNotifyPlayCard(const Decision& decision) {
    flow_->onNotifyPlayCard(decision);
}

const std::map<int, Json>& PHZGameController::getOfferMap() const {
    return flow_->getOfferMap();
}

const std::vector<Json>& PHZGameController::getOwnOffers() const {
    return flow_->getOwnOffers();
}

// ---- Requests ------------------------------------------------------------------------------

void PHZGameController::requirePlayCard(int cardVal) {
    requests_->requirePlayCard(cardVal);
}

void PHZGameController::requireEatCard(const std::vector<int>& chosen, const Json& decision) {
    requests_->requireEatCard(chosen, decision);
}

bool PHZGameController::checkPeng(int cardVal, const Json& decision) {
    return requests_->checkPeng(cardVal, decision);
}

void PHZGameController::requirePeng(int cardVal, const Json& decision) {
    requests_->requirePeng(cardVal, decision);
}

void PHZGameController::requireHu(const Json& decision) {
    requests_->requireHu(decision);
}

void PHZGameController::requireGiveUp(const Json& decision) {
    requests_->requireGiveUp(decision);
}

std::optional<std::vector<EatOption>> PHZGameController::calculatingEatCard(int cardVal) {
    // An empty optional and an empty list are two different answers, and both reach the caller as
    // requests_ gives them.
    return requests_->calculatingEatCard(cardVal);
}

void PHZGameController::cancelTrusteeship() {
    // The outgoing request; the push of onCancelTrusteeship goes to seats_ instead.
    requests_->cancelTrusteeship();
}

void PHZGameController::requireSendEmoji(int id, int type, const std::string& receiver) {
    requests_->requireSendEmoji(id, type, receiver);
}

// ---- Table scene ---------------------------------------------------------------------------

void PHZGameController::enterGameScene(ReadyCallback ready) {
    scene_->enterGameScene(std::move(ready));
}

void PHZGameController::onSceneReady() {
    scene_->onSceneReady();
}

// ---- Round end and leaving -----------------------------------------------------------------

void PHZGameController::onSettlementNewMatch(const Json& push) {
    // The result reads the winner and a draw off the decisions shown. A slow or bursty stream can
    // hand over the round's last decisions and its end together: the end then waits until they
    // are on the screen, and the pushes queued behind it wait with it.
    if (!show_->hasDecisionsToShow()) return end_->onSettlementNewMatch(push);
    // The test above asks for decisions alone, not isShowing(), so steps waiting in afterShown_ do
    // not hold the end back. end_ is not given show_, so the wait is arranged here.
    PHZMQController* mq = RoundKit::queue();
    // Only a running queue is paused and later resumed; one already paused or stopped elsewhere is
    // left as it is.
    const bool held = mq && mq->getStatus() == PHZMQController::RUNING;
    // Takes hold even while the queue is delivering this very push: once the handler returns, no
    // further push is popped unless the status is RUNING. Pushes arriving meanwhile, other than
    // room.init and room.sync, wait in the ring.
    if (held) mq->pause();
    // The push is captured by value, since the queue drops its item as soon as the handler
    // returns. With the last decision due in 0.5 s, the end runs 0.7 s from now.
    show_->afterShown(kEndAfterLastShown, [this, push, held] {
        // Must come before the queue resumes: run() pops the next push straight away, and its
        // handler would otherwise get ahead of the result.
        end_->onSettlementNewMatch(push);
        PHZMQController* queue = RoundKit::queue();
        // A room.init or room.sync during the wait empties the queue and leaves it at STOP, and
        // that state must not be overridden; only a queue still at PAUSE is set running again.
        if (held && queue && queue->getStatus() == PHZMQController::PAUSE) queue->run();
    });
}

void PHZGameController::checkGameResult() {
    end_->checkGameResult();
}

const Json& PHZGameController::getSettlementData() const {
    // While an end is put off, end_ has not received it yet, so this still gives what it held
    // before.
    return end_->getSettlementData();
}

const std::shared_ptr<PHZSettlementData>& PHZGameController::getSettlementRecord() const {
    // A copy of this pointer keeps the record alive for its holder, even after end_ has let go of
    // it.
    return end_->getSettlementRecord();
}

void PHZGameController::openBackLobbyAlert() {
    end_->openBackLobbyAlert();
}

void PHZGameController::enterLobby() {
    end_->enterLobby();
}

void PHZGameController::resetGame() {
    end_->resetGame();
}

}  // namespace phz
