/*
 * Fills a seat's layout from the player record and runs its turn display. Loading binds the
 * layout's nodes, builds the avatar and then writes the texts and marks; reseat repeats the record
 * part on the same nodes. A turn begins in setCutDownClock, which picks either the endless circle
 * or the ring with the numeric clock, and stopCutDownClock takes down all three. The record is
 * fetched anew through the source at each use, and nodes absent from a layout are skipped.
 */
#include "phz/views/seat/PlayerBase.h"

#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "core/ext/SpriteEx.h"
#include "core/manager/PanelManager.h"
#include "core/manager/ResManager.h"
#include "core/util/StringUtil.h"
#include "core/util/TimeUtils.h"
#include "engine/core/Log.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Widget.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/constant/EventIndex.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/round/model/PHZGameData.h"
#include "phz/round/model/PHZPlayerData.h"
#include "phz/rules/PHZEnums.h"
#include "phz/views/seat/NoLimitCircle.h"
#include "phz/views/seat/RadialCountdown.h"

namespace phz {

namespace {

template <class T>
T* as(eng::Node* n) {
    // Gives null for a null node as well as for one of another type, so the result of node() can
    // be passed straight in.
    return dynamic_cast<T*>(n);
}

void setText(eng::Node* n, const std::string& text) {
    if (auto* label = as<eng::Label>(n)) label->setString(text);
}

double timeScale() {
    PHZNamespace* ns = PHZNamespace::find();
    // Without a running round the scale is 1, the normal speed.
    return ns && ns->gameplayCtl ? ns->gameplayCtl->getTimeScale() : 1.0;
}

// The shape the round engine's events name a player by.
Json playerRef(const PHZPlayerData& p) {
    Json ref = {{"guid", p.getGUid()}, {"agentId", p.getAgentId()}};
    // The key is left out, not set to null, when the player has no view id.
    if (p.getViewId()) ref["viewId"] = *p.getViewId();
    return ref;
}

}  // namespace

PlayerBase::PlayerSource PlayerBase::playerByGuid(std::string guid) {
    // The lambda keeps the guid and looks the player up at each call, so it may outlive any one
    // record. It returns null while there is no round controller.
    return [guid = std::move(guid)]() -> const PHZPlayerData* {
        PHZNamespace* ns = PHZNamespace::find();
        return ns && ns->gameplayCtl ? ns->gameplayCtl->getGameData().getPlayerByGUid(guid) : nullptr;
    };
}

PlayerBase::PlayerBase(std::string clsName, SeatStyle style, PlayerSource player, std::string logicDir)
    : BaseNode(std::move(clsName), std::string(resIndex::RES_LAYOUT) + style.layout),
      style_(style),
      source_(std::move(player)),
      logicDir_(std::move(logicDir)) {
    // Reads the member because the parameter has already been moved from.
    setName(logicDir_);
}

eng::Node* PlayerBase::node(const char* path) const {
    return layout() ? layout()->getChildByPath(path) : nullptr;
}

void PlayerBase::onLoad() {
    // The order matters: the later steps use the bound pointers, and showRecord greys the avatar
    // of an offline player, so the picture has to exist by then.
    bindNodes();
    _init();
    if (logicDir_ == RIGHT_TOP) placeMarksOnTheRight();
    makeAvatarTappable();
    showRecord();
    buildCircle();
    // The seat stands by the bottom-left corner of its avatar box.
    const eng::Size box = avatarNode_ ? avatarNode_->getContentSize() : eng::Size{};
    setAnchorPoint({0, 0});
    setContentSize(box);
    // Shifts the layout by half the box: for a box of 100 by 100 it stands at (50, 50).
    if (layout()) layout()->setPosition(box.width / 2, box.height / 2);
}

void PlayerBase::showRecord() {
    if (style_.hasScore) updateCurrency();
    setOnlineStatus();
    updateNick();
    updateLocation();
    updateOwner();
}

void PlayerBase::buildCircle() {
    if (circle_) {
        // A circle made earlier is kept, so a seat never gets a second one.
        circle_->restart(timeScale());
        return;
    }
    if (!avatarNode_) return;
    circle_ = &avatarNode_->addChild(std::make_unique<NoLimitCircle>(avatarNode_->getContentSize(), timeScale()), 10,
                                     "noLimit");
}

void PlayerBase::reseat() {
    // Before the layout is loaded there is nothing to refresh; onLoad will read the record itself.
    if (!layout()) return;
    stopCutDownClock();
    // The dealer mark is hidden here and showRecord does not bring it back: it stays off until
    // updateDealer or setDealerStatus is called.
    if (declarer_) {
        declarer_->setVisible(false);
        declarer_->setLocalZOrder(0);
    }
    const PHZPlayerData* p = player();
    const std::string url = p ? p->getAvater() : std::string();
    const std::string frame = p ? p->getAvatarFrame().dump() : Json().dump();
    // The null test matters after a failed build: buildAvatar stores the new address before it
    // loads the picture, so comparing addresses alone would never try again.
    if (!avatar_ || url != avatarUrl_ || frame != avatarFrame_) {
        try {
            buildAvatar();
        } catch (const std::exception& e) {
            eng::logError(std::string("PlayerBase: avatar not built: ") + e.what());
        }
    }
    // Runs even if the picture was kept, and after any rebuild, since a new picture needs its
    // offline grey set again.
    showRecord();
    // The circle's laps start anew at the replay speed of now, as a new seat's would.
    buildCircle();
}

void PlayerBase::bindNodes() {
    declarer_ = node("declarer");
    clock_ = node("clock");
    txt_ = as<eng::Label>(node("clock/txt"));
    avatarNode_ = node("avatarNode");
    defaultAvatar_ = node("avatarNode/defaultAvatar");
    head_ = node("avatarNode/head");
    circleRoot_ = node("circleRoot");
}

void PlayerBase::_init() {
    _stopCutDownClock();
    if (declarer_) {
        declarer_->setVisible(false);
        declarer_->setLocalZOrder(0);
    }
    try {
        buildAvatar();
    } catch (const std::exception& e) {
        // A picture that can't be built is only logged, so the rest of the seat still loads.
        eng::logError(std::string("PlayerBase: avatar not built: ") + e.what());
    }
}

void PlayerBase::buildAvatar() {
    if (!head_) return;
    head_->removeAllChildren();
    // The old picture was a child of the head and went with the others, so the pointer is cleared
    // before anything below can throw.
    avatar_ = nullptr;
    const PHZPlayerData* p = player();
    const std::string url = p ? p->getAvater() : std::string();
    avatarUrl_ = url;
    avatarFrame_ = p ? p->getAvatarFrame().dump() : Json().dump();
    if (defaultAvatar_) defaultAvatar_->setOpacity(255);
    ResManager::SpriteOptions options;
    options.size = eng::Size{kAvatarSize, kAvatarSize};
    if (!url.empty()) {
        // The callback holds a reference it can test instead of a bare pointer, as the node may be
        // gone when the picture arrives. Until then the default avatar stays visible.
        const eng::NodeRef fallback = defaultAvatar_ ? defaultAvatar_->getRef() : eng::NodeRef{};
        options.callback = [fallback](eng::Sprite&) {
            if (eng::Node* d = fallback.get()) d->setOpacity(0);
        };
    }
    std::unique_ptr<eng::Sprite> picture =
        ResManager::getInstance().loadSprite(url.empty() ? resIndex::DEFAULT_AWATAR : url, std::move(options));
    const eng::Size hs = head_->getContentSize();
    picture->setPosition(hs.width / 2, hs.height / 2);
    avatar_ = &head_->addChild(std::move(picture), 0, "avatar");
    DisplayUtils::addAvatarFrame(*head_, p ? p->getAvatarFrame() : Json(), kFrameSize);
}

// --- the numeric clock ---

void PlayerBase::setClockVisible(bool on) {
    if (clock_) clock_->setVisible(on);
    if (txt_) txt_->setVisible(on);
}

void PlayerBase::_setCutDownClock(int64_t deadline) {
    setClockVisible(true);
    clockDeadline_ = deadline;
    // The timer is set before the first tick because that tick cancels it when the deadline has
    // already passed. The direct tick also shows the right number at once, not half a second
    // later.
    clockTick_ = schedule([this, deadline](float) { tickClock(deadline); }, kClockTick);
    tickClock(deadline);
}

void PlayerBase::tickClock(int64_t deadline) {
    // With a deadline of 1000 and a server time of 985 the text reads 15.
    cutDownTime_ = deadline - TimeUtils::getServerTime();
    if (cutDownTime_ > 0) {
        if (txt_) txt_->setString(std::to_string(cutDownTime_));
        return;
    }
    // The time is up: the stopped clock hides its text and resets it, so no 0 is laid out that
    // no frame would draw.
    _stopCutDownClock();
    cutDownTime_ = 0;
    // Sent after the timer is cancelled, so each started clock reports its end at most once, and
    // listeners find it already stopped. Without a player record nothing is sent.
    if (const PHZPlayerData* p = player()) EventUtils::dispatchEvent(eventIdx::EVENT_TIMEUP, playerRef(*p));
}

void PlayerBase::_stopCutDownClock() {
    // Ends the numeric clock only; the ring and the endless circle stay. The stored deadline stays
    // too, but countsDownTo also asks for an active timer and so gives false.
    setClockVisible(false);
    if (txt_) txt_->setString("00");
    clockTick_.cancel();
    cutDownTime_ = 0;
}

// --- marks ---

void PlayerBase::updateDealer() {
    const PHZPlayerData* p = player();
    setDealerStatus(p && p->getIsDealer());
}

void PlayerBase::setDealerStatus(bool on) {
    if (declarer_) declarer_->setVisible(on);
}

void PlayerBase::placeMarksOnTheRight() {
    if (!avatarNode_) return;
    // With the avatar at x 0, a width of 100 and an inset of 17, the marks go to 0 + 50 - 17 = 33.
    const float x = avatarNode_->getPositionX() + avatarNode_->getContentSize().width / 2 - style_.marksInset;
    for (eng::Node* mark : {node("creator"), declarer_}) {
        if (mark) mark->setPositionX(x);
    }
}

void PlayerBase::updateOwner() {
    const PHZPlayerData* p = player();
    if (eng::Node* creator = node("creator")) creator->setVisible(style_.showsOwner && p && p->getIsOwner());
}

// --- texts ---

void PlayerBase::updateCurrency() {
    if (!style_.hasScore) return;
    if (const PHZPlayerData* p = player()) setText(node("avatarNode/count"), std::to_string(p->getScore()));
}

void PlayerBase::setOnlineStatus() {
    const PHZPlayerData* p = player();
    // A missing record counts as online, so the seat is not greyed.
    const bool offline = p && p->getIsOffLine();
    if (eng::Node* label = node("avatarNode/offline")) label->setVisible(offline);
    if (avatar_) SpriteEx::setGrayState(*avatar_, offline);
}

void PlayerBase::updateNick() {
    if (const PHZPlayerData* p = player())
        setText(node("avatarNode/nickName"), StringUtil::clipString(p->getNickName(), 4));
}

bool PlayerBase::isOwnSeat() const {
    const PHZPlayerData* p = player();
    // Without a record the position decides: the bottom-left seat is taken as the own one.
    return p ? p->getIsSelf() : logicDir_ == LEFT_BOTTOM;
}

void PlayerBase::updateLocation() {
    const PHZPlayerData* p = player();
    std::string text = p ? p->getLocationFormat() : std::string();
    // A missing record and an empty location both end up as the fallback text, which the icon
    // choice below may compare against.
    if (text.empty()) text = NO_LOCATION;
    setText(node("location"), text);
    // With locationIconFromText the own-location icon marks a seat without a location, whoever
    // sits there.
    const bool mine = style_.locationIconFromText ? text == NO_LOCATION : isOwnSeat();
    auto* icon = as<eng::Sprite>(node("locationTag"));
    if (!icon) return;
    if (auto frame = ResManager::getInstance().loadFrame(mine ? resIndex::PLAYER_MY_LOCALTION
                                                              : resIndex::PLAYER_OTHER_LOCALTION)) {
        icon->setSpriteFrame(std::move(frame));
    }
}

// --- the avatar tap ---

void PlayerBase::makeAvatarTappable() {
    auto* box = as<eng::Widget>(avatarNode_);
    if (!box) return;
    box->setTouchEnabled(true);
    box->addTouchEventListener([this](eng::Widget&, eng::Widget::TouchEventType type) {
        if (type != eng::Widget::TouchEventType::ENDED) return;
        // Looked up at the moment of the tap, so the box is opened for whoever the source gives
        // then.
        const PHZPlayerData* p = player();
        if (!p) return;
        // Every tap makes a new box; while one is open its mask takes the touches.
        PanelManager::getInstance().createPanel(USER_INFO_BOX, {}, true, false, playerRef(*p));
    });
}

// --- turn display ---

void PlayerBase::setCutDownClock(int64_t deadline) {
    // A deadline of 0 is not negative and takes the timed path. Neither path removes what the
    // other has put up; stopCutDownClock clears both.
    if (deadline == enums::INT32_INF || deadline < 0) {
        updateCircleNoTime(true);
        return;
    }
    // The ring comes first because the clock may report the time-up at once for a past deadline,
    // and a listener that then stops the turn must find the ring already there to remove.
    showCountProccess(deadline);
    _setCutDownClock(deadline);
}

void PlayerBase::stopCutDownClock() {
    _stopCutDownClock();
    updateCircleNoTime(false);
    stopCountProccess();
}

void PlayerBase::updateCircleNoTime(bool on) {
    if (circle_) circle_->setOn(on);
}

void PlayerBase::showCountProccess(int64_t deadline) {
    if (!circleRoot_) return;
    // Removing the old ring first keeps at most one, and a deadline already past leaves none.
    circleRoot_->removeAllChildren();
    // A turn over before it is shown (a late push) has no ring to fill: one made would go at once.
    if (deadline <= TimeUtils::getServerTime()) return;
    circleRoot_->addChild(std::make_unique<RadialCountdown>(deadline, style_.countdownBox, style_.correctsPercent));
}

void PlayerBase::stopCountProccess() {
    if (circleRoot_) circleRoot_->removeAllChildren();
}

}  // namespace phz
