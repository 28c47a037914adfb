/*
 * Builds one tappable entry and keeps its figures current. The constructor copies the ids it
 * needs, so refreshes and taps don't go back to the lobby record. A refresh, run once at
 * construction and then on each event, looks the room up anew through the controller.
 */
#include "match/views/panel/timer/TimerMatchSelectedItem.h"

#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/ResManager.h"
#include "core/util/TimeUtils.h"
#include "engine/draw/Sprite.h"
#include "match/config/ResConfig.h"
#include "match/controller/TimerMatchController.h"
#include "match/model/timer/TimerMatchLobbyData.h"
#include "match/model/timer/TimerMatchRoomData.h"
#include "match/views/MatchViewKit.h"
#include "names/MatchEventConfig.h"

namespace {

// The running number gives each entry its own listener tag, so that removing listeners by tag on
// destruction leaves those of the other entries in place.
int serial = 0;

}  // namespace

TimerMatchSelectedItem::TimerMatchSelectedItem(const TimerMatchLobbyData& entry)
    : BaseNode("TimerMatchSelectedItem", MatchViewKit::layoutPath(LAYOUT)),
      tag_("TimerMatchSelectedItem" + std::to_string(++serial)),
      id_(entry.getId()),
      isHall_(entry.getType() == "hall"),
      matchRoomId_(entry.getMatchRoomId()) {
    eng::Node* root = layout();
    if (!root) return;
    // The node takes the size of its background, which gives the list that holds it a size to lay
    // it out by.
    if (const eng::Node* bg = root->getChildByName("bg")) setContentSize(bg->getContentSize());
    if (isHall_) {
        if (auto* bg = dynamic_cast<eng::Sprite*>(root->getChildByName("bg"))) {
            const std::string hallBack = std::string(match::ResConfig::MATCH_TIMER_RES) + "hall/timer_hall_sub.png";
            const eng::Size size = bg->getContentSize();
            if (auto frame = ResManager::getInstance().loadFrame(hallBack)) bg->setSpriteFrame(std::move(frame));
            // Puts back the size read before the swap, so the entry keeps its layout size whatever
            // the size of the new frame.
            bg->setContentSize(size);
        }
        MatchViewKit::show(root, "infonode", false);
    }
    MatchViewKit::setText(root, "infonode/title", entry.getMatchName());
    if (const auto url = entry.getBackgroundUrl(); url && !url->empty()) {
        if (eng::Node* holder = root->getChildByName("loadbg")) {
            ResManager::SpriteOptions options;
            options.noPlaceholder = true;
            holder->addChild(ResManager::getInstance().loadSprite(*url, std::move(options)), 0, "picture");
        }
    }
    MatchViewKit::onClick(root, "clickbg", [this] { onTap(); });
    EventUtils::registeEventListener(tag_, MatchEventConfig::MATCH_EVT_TIMER_UPDATE_PEOPLENUM,
                                     [this](Json&) { updateInfo(); });
    updateInfo();
}

// The event handler captures a bare this, so it must be gone before the entry is.
TimerMatchSelectedItem::~TimerMatchSelectedItem() {
    EventUtils::removeAllListeners(tag_);
}

void TimerMatchSelectedItem::updateInfo() {
    const TimerMatchController* controller = TimerMatchController::find();
    const TimerMatchRoomData* room =
        controller && matchRoomId_ ? controller->getMatchInfoById(matchRoomId_, std::nullopt) : nullptr;
    // Without a controller, a room id or a matching room, the texts stay as they were.
    if (!room) return;
    MatchViewKit::setText(layout(), "infonode/numlab", std::to_string(room->getPlayerCount()));
    MatchViewKit::setText(layout(), "infonode/timelab", TimeUtils::getFormatDate(room->getStartTime()));
}

// A sub-hall just raises an event with its entry id and leaves the opening to a listener; a match
// asks the controller for the sign-up details of its room.
void TimerMatchSelectedItem::onTap() const {
    if (isHall_) {
        MatchViewKit::raise(OPEN_OTHER_TIMER, {{"_id", id_}});
        return;
    }
    if (TimerMatchController* controller = TimerMatchController::find())
        controller->getSignUpInfo(matchRoomId_, std::nullopt);
}
