/*
 * Counts down to a match in a node that stays until it is closed, entered or the match starts. The
 * constructor builds the text and buttons and then starts a tick every second, which rewrites the
 * text or, from the start on, removes the node. Entering first checks whether the player is still
 * in a room, and the reply decides if the timed-match screen is asked for.
 */
#include "match/views/panel/timer/TimerMatchNoticeInfreePanel.h"

#include "common/config/CMNEventConfig.h"
#include "common/views/DisplayUtils.h"
#include "core/component/RichText.h"
#include "core/event/EventCallbacks.h"
#include "core/ext/NodeEx.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "match/views/MatchViewKit.h"
#include "match/views/TimerNoticeText.h"
#include "names/MatchEventConfig.h"
#include "record/Record.h"

namespace {

constexpr eng::Color3B kPlain{66, 68, 94};
constexpr eng::Color3B kHighlight{241, 118, 9};
constexpr int kFontSize = 35;
const eng::Size kTextSize{700, 100};

}  // namespace

TimerMatchNoticeInfreePanel::TimerMatchNoticeInfreePanel(const Json& notice)
    : BaseNode("TimerMatchNoticeInfreePanel", MatchViewKit::layoutPath(LAYOUT)),
      name_(Record::text(Record::object(notice, "matchRoom"), "name")),
      matchRoomDataId_(Record::id(Record::object(notice, "matchRoom"), "matchRoomDataId")),
      start_(TimerNoticeText::startOf(Record::int64(notice, "offsetSeconds"))) {
    if (eng::Node* holder = MatchViewKit::find(layout(), "labnode")) {
        auto text = std::make_unique<RichText>(*eng::Director::getInstance(), kTextSize, kFontSize, kPlain);
        text->setHorizontalAlignment(eng::TextHAlignment::Center);
        holder->addChild(std::move(text), 0, "text");
    }
    MatchViewKit::onClick(layout(), "closeBtn", [this] { removeFromParent(); });
    MatchViewKit::onClick(layout(), "enterBtn", [this] { enter(); });
    // Comes last because the first tick already looks up the text added above.
    onEnterShown();
}

void TimerMatchNoticeInfreePanel::registerClass() {
    // Registered as a node, not as a panel, so it is looked up among the nodes here.
    if (ViewRegistry::hasNode(MODULE_PATH)) return;
    ViewRegistry::registerNode(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BaseNode> {
        return std::make_unique<TimerMatchNoticeInfreePanel>(args);
    });
}

void TimerMatchNoticeInfreePanel::onEnterShown() {
    // Ticks by hand first, so the text is there from the start and not one second later.
    tick();
    NodeEx::schedule(
        *this, [this] { tick(); }, 1.f);
}

void TimerMatchNoticeInfreePanel::tick() {
    const int64_t offset = TimerNoticeText::offsetFrom(start_);
    // An offset of -1 still shows one second to go; 0 already counts as started.
    if (offset >= 0) {
        // A notice for a match already started goes as soon as it is shown.
        stopAllActions();
        // Removal waits for the next update because the first tick runs inside the constructor,
        // when the node has no parent to be removed from. It is queued after the actions are
        // stopped, so that stop cannot cancel it.
        NodeEx::performWithDelay(
            *this, [this] { removeFromParent(); }, 0);
        return;
    }
    if (auto* text = dynamic_cast<RichText*>(MatchViewKit::find(layout(), "labnode/text")))
        text->setStringByTable(TimerNoticeText::beforeStart(name_, offset, kPlain, kHighlight));
}

void TimerMatchNoticeInfreePanel::enter() {
    // The event carries JSON, which cannot hold a function, so the handler is stashed and its
    // token sent. The handler has its own copy of the room id and a reference it can check, since
    // the notice may be closed before the reply comes.
    const int64_t token =
        EventCallbacks::getInstance().stash([ref = getRef(), id = matchRoomDataId_](const Json& reply) {
            // The loading display goes first, whatever the reply says.
            DisplayUtils::hideLoading();
            // A reply without a room list counts as having no room in play.
            if (Record::list(reply, "playingRooms").empty())
                MatchViewKit::raise(MatchEventConfig::MATCH_EVT_BACK_TIMER_FROM_GAME, {{"matchRoomDataId", id}});
            // The notice goes in both cases; with a room still in play, that is all that happens
            // here.
            if (eng::Node* self = ref.get()) self->removeFromParent();
        });
    // Raised after the stash, because the token has to exist before the check can answer to it.
    MatchViewKit::raise(CMNEventConfig::CMN_EVT_CHECK_ROOM, {{"callback", token}});
}
