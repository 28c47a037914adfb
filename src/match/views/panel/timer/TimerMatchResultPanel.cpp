/*
 * Turns a result record into a screen in three passes: an animation, a row of round markers with a
 * fill bar, and one of two child views picked by the status. Records enter through updateAll(),
 * which just stores them until onLoad() has run; onLoad() then replays the stored one. Markers and
 * child views are held as node references and looked up again at each use. The bar's width lives
 * in a file-level variable, so it is shared by the panels and outlives each of them.
 */
#include "match/views/panel/timer/TimerMatchResultPanel.h"

#include <algorithm>

#include "core/manager/AudioManager.h"
#include "core/manager/PanelManager.h"
#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "core/util/ScreenMetrics.h"
#include "core/view/ViewRegistry.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/skeleton/SkeletonAnimation.h"
#include "match/config/MatchEnums.h"
#include "match/config/ResConfig.h"
#include "match/controller/TimerMatchController.h"
#include "match/model/timer/TimerMatchRoomData.h"
#include "match/model/timer/TimerRoundConfigData.h"
#include "match/views/MatchLogTap.h"
#include "match/views/MatchViewKit.h"
#include "match/views/panel/timer/TimerMatchProgressNode.h"
#include "match/views/panel/timer/TimerMatchPromotoNode.h"
#include "match/views/panel/timer/TimerMatchReviveNode.h"
#include "record/Record.h"

namespace R = MatchEnums::timerResultStatus;

namespace {

// Indexed by rounds shown minus one, then by slot; each pair holds the x of the round marker and
// of its trailing marker. With three shown, slot 1 gives 590 and 826. Unused slots are
// zero-filled, and placeOf() keeps callers out of them.
constexpr float kPlaces[5][5][2] = {
    {{590, 905}},
    {{275, 590}, {905, 1180}},
    {{118, 354}, {590, 826}, {1062, 1180}},
    {{118, 275}, {433, 590}, {747, 905}, {1062, 1180}},
    {{118, 236}, {354, 472}, {590, 708}, {826, 944}, {1062, 1180}},
};
// Kept from one result screen to the next, as the bar keeps its width when no marker leads.
float barWidth = 0;

bool promoted(int state) {
    return state == R::SUCCESS || state == R::REVIVE_SUCCESS;
}

std::string sound(const std::string& name) {
    return std::string(match::ResConfig::MATCH_MUSIC_PATH) + "timer/jinji/" + name;
}

}  // namespace

TimerMatchResultPanel::TimerMatchResultPanel(const Json& state)
    : BasePanel("TimerMatchResultPanel", MatchViewKit::panelOptions(LAYOUT, PanelManager::PANEL_TYPE_LV_1, false)),
      state_(state) {
    SceneManager::getInstance().setBackKeyEnable(false);
}

// onDestroy() enables the back key as well; doing it here too covers a panel that is destroyed
// without that call.
TimerMatchResultPanel::~TimerMatchResultPanel() {
    if (SceneManager* scenes = SceneManager::find()) scenes->setBackKeyEnable(true);
}

void TimerMatchResultPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<TimerMatchResultPanel>(args);
    });
}

// Keeps the current round first until the window meets the last round. With 8 rounds, round 3
// starts at 3, while round 6 is clamped to 4 and shows 4 to 8. The early return is needed because
// 4 rounds would give std::clamp an upper bound of 0, below its lower bound of 1, which is
// undefined.
int TimerMatchResultPanel::windowStart(int rounds, int round) {
    if (rounds < WINDOW) return 1;
    return std::clamp(round, 1, rounds - (WINDOW - 1));
}

// The count is clamped first, so that s - 1 is a valid upper bound for the second clamp. A count
// of 0 is read as 1, and slot 7 of 3 as slot 2.
std::pair<float, float> TimerMatchResultPanel::placeOf(int shown, int i) {
    const int s = std::clamp(shown, 1, WINDOW);
    const int k = std::clamp(i, 0, s - 1);
    return {kPlaces[s - 1][k][0], kPlaces[s - 1][k][1]};
}

std::string TimerMatchResultPanel::artFamily(const std::string& gameKey) {
    if (gameKey == "vxhzmj" || gameKey == "vxzzmj" || gameKey == "csmj" || gameKey == "mahjong") return "mj";
    if (gameKey == "pdk") return "pdk";
    return "phz";
}

float TimerMatchResultPanel::lastBarWidth() {
    return barWidth;
}

void TimerMatchResultPanel::onLoad() {
    // Must be set before updateAll(), which otherwise returns without drawing.
    loaded_ = true;
    if (eng::Node* bg = MatchViewKit::find(layout(), "bg")) MatchLogTap::attach(*bg);
    fetchArt();
    updateAll(state_);
}

void TimerMatchResultPanel::onDestroy() {
    SceneManager::getInstance().setBackKeyEnable(true);
}

void TimerMatchResultPanel::fetchArt() {
    TimerMatchController* controller = TimerMatchController::find();
    const std::string id = Record::id(state_, "matchRoomDataId");
    if (!controller || id.empty()) return;
    // The room may arrive after the panel is gone, so the lambda keeps a node reference instead of
    // a bare pointer and stops when the cast yields null.
    controller->checkRoomData(std::nullopt, id, [ref = getRef()](TimerMatchRoomData* room) {
        auto* self = dynamic_cast<TimerMatchResultPanel*>(ref.get());
        if (!self || !room) return;
        const std::string family = artFamily(room->getGameGroup());
        const float height = display().height;
        for (const char* which : {"1", "2"}) {
            auto* bg = dynamic_cast<eng::Sprite*>(MatchViewKit::find(self->layout(), std::string("bg") + which));
            if (!bg) continue;
            const std::string path =
                std::string(match::ResConfig::MATCH_TIMER_RES) + "match/timer_match_" + family + which + ".png";
            if (auto frame = ResManager::getInstance().loadFrame(path)) bg->setSpriteFrame(std::move(frame));
            // Stretches the height alone: a background 720 high on a display 1080 high gets a Y
            // scale of 1.5. The test avoids a division by zero.
            if (bg->getContentSize().height > 0) bg->setScaleY(height / bg->getContentSize().height);
        }
    });
}

void TimerMatchResultPanel::updateAll(const Json& state) {
    // The new record replaces the old one whole, so nothing is carried over; the defaults below
    // fill the keys it lacks.
    state_ = state;
    for (const char* key : {"rank", "playerCount"})
        if (!Record::find(state_, key)) state_[key] = 999;
    if (!Record::find(state_, "reviveDuration")) state_["reviveDuration"] = 0;
    if (!loaded_) return;
    playState();
    updateProgress();
    updateView();
}

void TimerMatchResultPanel::playState() {
    auto* skeleton = dynamic_cast<eng::SkeletonAnimation*>(MatchViewKit::find(layout(), "timer_jj"));
    if (!skeleton) return;
    skeleton->setVisible(true);
    // Waiting loops, the other animations play once. A success sound plays again on each update
    // that carries its status, and a status without a case leaves the animation as it was.
    switch (Record::integer(state_, "state")) {
        case R::AWAIT:
            skeleton->setAnimation(0, "DH-DDJG", true);
            break;
        case R::SUCCESS:
            AudioManager::playEffect(sound("timer_jj_suc.mp3"), false, 1.f);
            skeleton->setAnimation(0, "DH-JJCG", false);
            break;
        case R::REVIVE:
            skeleton->setAnimation(0, "DH-FH", false);
            break;
        case R::REVIVE_SUCCESS:
            AudioManager::playEffect(sound("timer_jj_fhsuc.mp3"), false, 1.f);
            skeleton->setAnimation(0, "DH-FHCG", false);
            break;
        default:
            break;
    }
}

void TimerMatchResultPanel::updateProgress() {
    eng::Node* progress = MatchViewKit::find(layout(), "progress");
    if (!progress) return;
    const bool complete =
        Record::find(state_, "roundConfigs") && Record::find(state_, "round") && Record::find(state_, "state");
    if (!complete) return;
    const TimerRoundConfigData plan(std::make_shared<const Json>(Record::object(state_, "roundConfigs")));
    const int rounds = plan.getRoundMaxIndex();
    const int round = Record::integer(state_, "round");
    const int status = Record::integer(state_, "state");
    const int shown = std::min(rounds, WINDOW);
    const float y =
        MatchViewKit::find(progress, "progressbg") ? MatchViewKit::find(progress, "progressbg")->getPositionY() : 0.f;
    // The markers keep the window they were built with for the life of the screen.
    if (markers_.empty()) {
        // Slot i stands for round first + i and gets two markers with that index, one at the
        // round's place and one at the trailing place.
        const int first = windowStart(rounds, round);
        for (int i = 0; i < shown; ++i) {
            const auto [roundX, trailX] = placeOf(shown, i);
            for (const bool trailing : {false, true}) {
                auto marker = std::make_unique<TimerMatchProgressNode>(
                    plan, first + i, TimerMatchProgressNode::Flags{trailing, false, false});
                marker->setPosition(trailing ? trailX : roundX, y);
                markers_.push_back(progress->addChild(std::move(marker), 2).getRef());
            }
        }
    }
    std::optional<float> arrowAt;
    for (const eng::NodeRef& ref : markers_) {
        auto* marker = dynamic_cast<TimerMatchProgressNode*>(ref.get());
        if (!marker) continue;
        const int i = marker->getCurIndex();
        const bool trailing = marker->getIsLast();
        // Waiting in round 3 of 5 marks rounds 1 to 3 and puts the arrow on round 3's trailing
        // marker, at x 708. After a promotion round 4 is marked too and the arrow goes to its
        // round marker, at x 826.
        TimerMatchProgressNode::Flags flags{trailing, i <= round || (promoted(status) && i == round + 1), false};
        flags.isShowArrow =
            (trailing && i == round && !promoted(status)) || (!trailing && i == round + 1 && promoted(status));
        marker->updateAll(flags);
        if (flags.isShowArrow) arrowAt = marker->getPositionX();
    }
    if (arrowAt) barWidth = *arrowAt;
    if (eng::Node* bar = MatchViewKit::find(progress, "proindex"))
        bar->setContentSize({barWidth, bar->getContentSize().height});
}

// The two child views exclude each other, so the other kind is removed before this kind is shown.
// A view of the right kind is updated in place, which lets a running revival countdown go on. A
// status outside both groups leaves the present view up.
void TimerMatchResultPanel::updateView() {
    const int status = Record::integer(state_, "state");
    eng::Node* holder = MatchViewKit::find(layout(), "viewnode");
    if (!holder) holder = layout();
    if (status == R::AWAIT || status == R::SUCCESS) {
        if (eng::Node* old = revive_.get()) old->removeFromParent();
        revive_ = {};
        if (auto* view = dynamic_cast<TimerMatchPromotoNode*>(promoto_.get())) {
            view->updateInfo(state_);
        } else {
            promoto_ = holder->addChild(std::make_unique<TimerMatchPromotoNode>(state_), 1, "promoto").getRef();
        }
    } else if (status == R::REVIVE || status == R::REVIVE_SUCCESS) {
        if (eng::Node* old = promoto_.get()) old->removeFromParent();
        promoto_ = {};
        if (auto* view = dynamic_cast<TimerMatchReviveNode*>(revive_.get())) {
            view->updateInfo(state_);
        } else {
            revive_ = holder->addChild(std::make_unique<TimerMatchReviveNode>(state_), 1, "revive").getRef();
        }
    }
}
