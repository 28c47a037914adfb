/*
 * Shows a notice about a coming or just started match for a few seconds and rewrites its text
 * every second. The constructor turns the notice's offset into a fixed start point, from which
 * each rewrite works out the seconds anew. Quitting sends the request and closes the notice
 * without waiting for the reply.
 */
#include "match/views/panel/timer/TimerMatchNoticeInGamePanel.h"

#include "common/views/DisplayUtils.h"
#include "core/component/RichText.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "match/controller/TimerMatchController.h"
#include "match/views/MatchViewKit.h"
#include "match/views/TimerNoticeText.h"
#include "match/views/panel/timer/TimerSignUpPanel.h"
#include "record/Record.h"

namespace {

constexpr eng::Color3B kPlain{255, 255, 255};
constexpr eng::Color3B kHighlight{252, 255, 0};
constexpr int kFontSize = 26;
const eng::Size kTextSize{510, 70};

}  // namespace

// offsetSeconds is negative before the start: -90 means 90 s to go, while 0 or more means the
// match has begun. Keeping the start point instead of the offset lets the countdown go on after
// the notice was received.
TimerMatchNoticeInGamePanel::TimerMatchNoticeInGamePanel(const Json& notice)
    : BasePanel("TimerMatchNoticeInGamePanel",
                MatchViewKit::panelOptions(LAYOUT, PanelManager::PANEL_TYPE_LV_2, true, false)),
      name_(Record::text(Record::object(notice, "matchRoom"), "name")),
      matchRoomDataId_(Record::id(Record::object(notice, "matchRoom"), "matchRoomDataId")),
      started_(Record::int64(notice, "offsetSeconds") >= 0),
      allowLate_(Record::int64(notice, "allowLateTime")),
      start_(TimerNoticeText::startOf(Record::int64(notice, "offsetSeconds"))) {}

void TimerMatchNoticeInGamePanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<TimerMatchNoticeInGamePanel>(args);
    });
}

void TimerMatchNoticeInGamePanel::onLoad() {
    if (eng::Node* holder = MatchViewKit::find(layout(), "labnode")) {
        auto text = std::make_unique<RichText>(*eng::Director::getInstance(), kTextSize, kFontSize, kPlain);
        text->setHorizontalAlignment(eng::TextHAlignment::Center);
        // showText finds this child by the path "labnode/text", so the name must stay the same in
        // both places.
        holder->addChild(std::move(text), 0, "text");
    }
    // Quitting is offered only before the start. started_ is set once, so the button does not
    // change while the notice is up.
    MatchViewKit::show(layout(), "exitBtn", !started_);
    MatchViewKit::onClick(layout(), "exitBtn", [this] { quit(); });
    // Fills the text at once instead of leaving it empty until the first tick.
    showText();
    NodeEx::schedule(
        *this, [this] { showText(); }, 1.f);
    NodeEx::performWithDelay(
        *this, [this] { destroy(); }, SHOW_SECONDS);
}

// The text chosen at opening stays; only the seconds follow the running offset.
void TimerMatchNoticeInGamePanel::showText() {
    auto* text = dynamic_cast<RichText*>(MatchViewKit::find(layout(), "labnode/text"));
    // Without the holder no text was added in onLoad, and the ticks then do nothing.
    if (!text) return;
    // The started text is made from fixed values and comes out the same at each tick; the other
    // one takes a new offset each time.
    text->setStringByTable(
        started_ ? TimerNoticeText::started(name_, allowLate_, kPlain, kHighlight)
                 : TimerNoticeText::beforeStart(name_, TimerNoticeText::offsetFrom(start_), kPlain, kHighlight));
}

void TimerMatchNoticeInGamePanel::quit() {
    if (TimerMatchController* controller = TimerMatchController::find()) {
        // The reply handler captures nothing of the panel, which is destroyed below and may be
        // long gone when the reply comes.
        controller->requestQuitMatch(std::nullopt, matchRoomDataId_,
                                     [](const Json&) { DisplayUtils::showToast(TimerSignUpPanel::QUIT_OK_TEXT); });
    }
    destroy();
}
