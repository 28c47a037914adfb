/*
 * Fills the waiting screen from a matching notice and fades it in shortly after loading. The three
 * entrance skeletons each play once and share one counter; the last to end starts the loops of
 * those that have one. The back key is switched off from construction until the panel goes, and
 * the player count can be refreshed at any time in between.
 */
#include "match/views/panel/timer/TimerMatchAwaitPanel.h"

#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/FadeIn.h"
#include "engine/core/actions/Sequence.h"
#include "engine/ui/skeleton/SkeletonAnimation.h"
#include "match/views/MatchLogTap.h"
#include "match/views/MatchViewKit.h"
#include "match/views/TimerTipCycle.h"
#include "record/Record.h"

namespace {

constexpr float kShowDelay = 0.5f;
constexpr float kShowFade = 0.08f;
constexpr int kTipStops = 3;

// One skeleton node of the layout with the animation it plays once and the one it repeats
// afterwards.
struct Entrance {
    const char* node;
    const char* first;
    const char* loop;  // after all three ended; none: it rests
};
constexpr Entrance kEntrances[] = {{"timer_guang", "DH-guang", nullptr},
                                   {"timer_rcdh", "DH-ruchang1", "DH-ruchang2"},
                                   {"timer_GJJB", "DH-GJJB1", "DH-GJJB2"}};

}  // namespace

TimerMatchAwaitPanel::TimerMatchAwaitPanel(const Json& notice)
    : BasePanel("TimerMatchAwaitPanel", MatchViewKit::panelOptions(LAYOUT, PanelManager::PANEL_TYPE_LV_1, true)),
      notice_(notice) {
    // Done in the constructor, so the key is already off before onLoad runs. Each path out must
    // turn it on again.
    SceneManager::getInstance().setBackKeyEnable(false);
}

// Repeats what onDestroy does, so the key also comes back when the panel is freed without it. The
// scene manager may be gone by now, hence find and the null check.
TimerMatchAwaitPanel::~TimerMatchAwaitPanel() {
    if (SceneManager* scenes = SceneManager::find()) scenes->setBackKeyEnable(true);
}

void TimerMatchAwaitPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<TimerMatchAwaitPanel>(args);
    });
}

void TimerMatchAwaitPanel::onLoad() {
    eng::Node* root = layout();
    eng::Node* shown = MatchViewKit::find(root, "matchingnode");
    if (shown) {
        // Without cascading, the node's opacity would not reach its children and they would show
        // before the fade.
        shown->setCascadeOpacityEnabled(true);
        // Hidden before the delay starts: the content stays unseen for 0.5 s and is fully there
        // after 0.58 s.
        shown->setOpacity(0);
        shown->runAction(eng::Sequence::create(std::make_unique<eng::DelayTime>(kShowDelay),
                                               std::make_unique<eng::FadeIn>(kShowFade)));
    }
    MatchViewKit::setText(shown, "title/lab", Record::text(Record::object(notice_, "matchRoom"), "name"));
    updateOnlineCount(Record::integer(notice_, "playerCount"));
    TimerTipCycle::run(*this, MatchViewKit::label(shown, "tip"), TIP, std::nullopt, kTipStops);
    if (eng::Node* secret = MatchViewKit::find(root, "timer_match_sp12")) MatchLogTap::attach(*secret);
    playEntrances();
}

void TimerMatchAwaitPanel::onDestroy() {
    SceneManager::getInstance().setBackKeyEnable(true);
}

void TimerMatchAwaitPanel::updateOnlineCount(int playerCount) {
    // The label is looked up on each call, so no pointer to it has to be kept valid.
    MatchViewKit::setText(MatchViewKit::find(layout(), "matchingnode"), "num", std::to_string(playerCount));
}

void TimerMatchAwaitPanel::playEntrances() {
    for (const Entrance& e : kEntrances) {
        auto* skeleton = dynamic_cast<eng::SkeletonAnimation*>(MatchViewKit::find(layout(), e.node));
        if (!skeleton) continue;
        skeleton->setCompleteListener([this](eng::SkeletonAnimation&, const std::string&) {
            // The first two endings make the count 1 and 2 and return; the third makes it 3 and
            // starts the loops. Later endings count past 3 and return too, so the loops are
            // started just once.
            if (++entrances_ != 3) return;
            for (const Entrance& then : kEntrances) {
                auto* looped = dynamic_cast<eng::SkeletonAnimation*>(MatchViewKit::find(layout(), then.node));
                // An entry without a loop, such as "timer_guang", is left as its entrance ended.
                if (looped && then.loop) looped->setAnimation(0, then.loop, true);
            }
        });
        // Started after the listener is set, so its end cannot be missed.
        skeleton->setAnimation(0, e.first, false);
    }
}
