/*
 * Draws one desk from its record. Construction, reuse and the desk's update event all go through
 * updateDeskInfo, which stores the record, loads a layout if the seat count changed, and then sets
 * the picture, texts and seats. Taps are wired only on a fresh layout and look up the callbacks
 * when they fire, so reuse can exchange those without wiring again. A removal event only hides the
 * desk and clears its callbacks; the node stays in its cell until the list redraws that slot.
 */
#include "club/views/lobby/ClubLobbyDeskNode.h"

#include <algorithm>

#include "club/config/ClubConsts.h"
#include "club/config/ClubEventConfig.h"
#include "club/views/ClubViewKit.h"
#include "club/views/components/ClubAddClickNoSwallowComponent.h"
#include "club/views/components/ClubAddOnPressAndOnReleaseComponent.h"
#include "club/views/lobby/ClubLobbyTexts.h"
#include "core/event/EventUtils.h"
#include "core/manager/ResManager.h"
#include "core/manager/ShaderManager.h"
#include "core/util/StringUtil.h"
#include "core/view/ViewLayout.h"
#include "engine/draw/Sprite.h"
#include "lobby/views/common/LobbyPicture.h"
#include "record/Record.h"

namespace {

// fillSeat finds the previous avatar by this name when it puts in the next one.
constexpr const char* kAvatarName = "avatar";
constexpr const char* kDefaultHead = "club/lobby/top/head.png";
constexpr int kMinSeats = 2;
constexpr int kMaxSeats = 4;
// Above the avatar, which is added at 1, so the offline cover isn't hidden by it.
constexpr int kOfflineZ = 2;

// The picture number of a two-seat table; the three- and four-seat ones follow it.
int pictureBase(const std::string& game) {
    using namespace clubConsts::GAME;
    // The bases lie three apart, one number for each seat count: 11 to 13, 14 to 16 and 17 to 19.
    // The in-play pictures go on from 20.
    if (game == VX_HZ_MJ || game == VX_ZZ_MJ || game == CS_MJ) return 17;
    if (game == PK) return 11;
    return 14;
}

bool isGaming(const Json& deskInfo) {
    // A missing status equals nothing, so such a desk is drawn as waiting.
    return Record::toInt(Record::field(deskInfo, "status")) == clubConsts::DESK_STATUS::GAMING;
}

}  // namespace

ClubLobbyDeskNode::ClubLobbyDeskNode(const Json& deskInfo, const Json* customConfig, eng::Node* parent,
                                     Listener ruleListener, Listener deskListener)
    : BaseNode("ClubLobbyDeskNode"),
      customConfig_(customConfig ? std::optional<Json>(*customConfig) : std::nullopt),
      parent_(parent ? parent->getRef() : eng::NodeRef()),
      ruleListener_(std::move(ruleListener)),
      deskListener_(std::move(deskListener)) {
    updateDeskInfo(deskInfo);
}

// Defined here, where ViewLayout is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
ClubLobbyDeskNode::~ClubLobbyDeskNode() = default;

// A count of 5 gives 4, and 1 or a missing count gives 2, so the result always fits the layout
// names and picture numbers.
int ClubLobbyDeskNode::layoutSeats(const Json& deskInfo) {
    const int n = Record::toInt(Record::field(deskInfo, "maxPlayers")).value_or(kMinSeats);
    return std::clamp(n, kMinSeats, kMaxSeats);
}

std::string ClubLobbyDeskNode::deskPicture(const Json& deskInfo) {
    // Three seats in play give 20 + 1 = 21, whatever the game. A waiting PK desk with four seats
    // gives 11 + 2 = 13, and a waiting XQ desk gives 30 for any seat count.
    const int extra = layoutSeats(deskInfo) - kMinSeats;
    int number = 20 + extra;
    if (!isGaming(deskInfo)) {
        const std::string game = Record::text(deskInfo, "game");
        number = game == clubConsts::GAME::XQ ? 30 : pictureBase(game) + extra;
    }
    return "club/lobby/" + std::to_string(number) + ".png";
}

// The search runs to the end of the list on purpose of the result: a later entry for the same seat
// replaces an earlier one. The pointer leads into `deskInfo` and is good only while that record
// stays unchanged.
const Json* ClubLobbyDeskNode::playerAt(const Json& deskInfo, int seat) {
    const Json* found = nullptr;
    for (const Json& player : Record::list(deskInfo, "deskPlayers")) {
        if (Record::toInt(Record::field(player, "seat")) == seat) found = &player;
    }
    return found;
}

eng::Node* ClubLobbyDeskNode::part(const std::string& route) const {
    return clubGetChildByRoute(node_.get(), route);
}

// The rule set isn't touched here: an update event brings only the desk's record, and
// customConfig_ changes through reuse alone.
void ClubLobbyDeskNode::updateDeskInfo(const Json& deskInfo) {
    deskInfo_ = deskInfo.is_object() ? deskInfo : Json::object();
    const int seats = layoutSeats(deskInfo_);
    // Must come before the fills below, which write into the parts of the layout that is in place
    // now.
    const bool fresh = loadDeskLayout(seats);
    if (!node_) return;
    LobbyPicture::set(part("desk"), deskPicture(deskInfo_));
    fillTexts();
    // The taps live on the layout's nodes: a refilled layout keeps them.
    if (fresh) connectTaps();
    fillSeats(seats);
}

void ClubLobbyDeskNode::reuse(const Json& deskInfo, const Json* customConfig, Listener ruleListener,
                              Listener deskListener) {
    // Rule set and callbacks change before the redraw, so nothing of the former desk is left when
    // the new one is drawn.
    customConfig_ = customConfig ? std::optional<Json>(*customConfig) : std::nullopt;
    ruleListener_ = std::move(ruleListener);
    deskListener_ = std::move(deskListener);
    // The view may have been hidden by removeFromList while it showed its former desk.
    setVisible(true);
    updateDeskInfo(deskInfo);
}

bool ClubLobbyDeskNode::loadDeskLayout(int seats) {
    // Every part a redraw sets is set again, so the layout of the same seat count is refilled
    // rather than built anew: the same picture for far less work.
    if (node_ && layoutSeats_ == seats) return false;
    if (eng::Node* old = node_.get()) {
        // Unnamed at once: the layout built in its place must be the one found.
        old->setName("");
        old->removeFromParent();
    }
    // The new layout counts its textures before the old one hands them back, so a redraw
    // never unloads the pictures it goes on showing.
    auto next = std::make_unique<ViewLayout>();
    next->load(*this, LAYOUT_PREFIX + std::to_string(seats), false, {}, nullptr);
    layout_ = std::move(next);
    node_ = layout_->root() ? layout_->root()->getRef() : eng::NodeRef();
    if (eng::Node* root = node_.get()) root->setName("node");
    // Noted even if the load gave no root; node_ is then null, so the next update tries again.
    layoutSeats_ = seats;
    return true;
}

void ClubLobbyDeskNode::fillTexts() {
    const bool gaming = isGaming(deskInfo_);
    for (const char* name : {"label1", "label2"}) {
        if (eng::Node* label = part(name)) label->setVisible(!gaming);
    }
    if (eng::Node* badge = part("gaming")) badge->setVisible(gaming);
    // A playing desk hides its rule name and number: they are drawn when it waits again.
    if (!gaming) {
        ClubLobbyTexts::setText(node_.get(), "label1", Record::text(deskInfo_, "configName"));
        ClubLobbyTexts::setText(node_.get(), "label2", "ID:" + Record::id(deskInfo_, "code"));
    }
    // A rule set named "A" in round 3 of 8 reads "A 3/8局".
    const std::string rule = Record::text(deskInfo_, "customConfigName") + " " +
                             std::to_string(Record::integer(deskInfo_, "round")) + "/" +
                             std::to_string(Record::integer(deskInfo_, "totalRound")) + "局";
    // This "node" is a child inside the layout; the root carries the same name, but routes start
    // below it.
    ClubLobbyTexts::setText(part("node"), "label", rule);
}

void ClubLobbyDeskNode::connectTaps() {
    const eng::NodeRef self = getRef();
    // Takes a pointer to the member, not the callback itself, so a tap uses the callback held at
    // that moment. One that was cleared makes the tap do nothing.
    const auto call = [self](Listener ClubLobbyDeskNode::*which) {
        auto* desk = static_cast<ClubLobbyDeskNode*>(self.get());
        if (!desk || !(desk->*which)) return;
        // Called through a copy, since the callback may lead to a reuse or removal that replaces
        // the member while it is still running.
        const Listener listener = desk->*which;
        listener(*desk);
    };
    eng::Node* list = parent_.get();
    if (eng::Node* rule = part("node.btnRule")) {
        ClubAddOnPressAndOnReleaseComponent::run(*rule);
        // The rule button keeps its touch from the table beneath it.
        ClubAddClickNoSwallowComponent::run(
            *rule, list, [call] { call(&ClubLobbyDeskNode::ruleListener_); }, true);
    }
    if (eng::Node* desk = part("desk")) {
        ClubAddOnPressAndOnReleaseComponent::run(*desk);
        ClubAddClickNoSwallowComponent::run(*desk, list, [call] { call(&ClubLobbyDeskNode::deskListener_); });
    }
}

void ClubLobbyDeskNode::fillSeats(int seats) {
    // Without a player array all the heads are hidden.
    const bool hasPlayers = Record::field(deskInfo_, "deskPlayers").is_array();
    for (int i = 1; i <= seats; ++i) {
        eng::Node* head = part("head" + std::to_string(i));
        if (!head) continue;
        // Heads are named from 1 and seats count from 0: "head1" shows seat 0.
        const Json* player = hasPlayers ? playerAt(deskInfo_, i - 1) : nullptr;
        // Set both ways, because a refilled layout still has the heads of the last drawing.
        head->setVisible(player != nullptr);
        if (player) fillSeat(*head, *player);
    }
}

void ClubLobbyDeskNode::fillSeat(eng::Node& head, const Json& player) {
    ClubLobbyTexts::setText(&head, "label", StringUtil::clipString(Record::text(player, "nickName"), NAME_LENGTH));
    eng::Node* frame = head.getChildByName("headbg");
    if (!frame) return;
    if (eng::Node* old = frame->getChildByName(kAvatarName)) {
        // Unnamed at once: the avatar added in its place must be the one found.
        old->setName("");
        old->removeFromParent();
    }
    ResManager::SpriteOptions options;
    options.size = eng::Size{HEAD_SIZE, HEAD_SIZE};
    const std::string avatar = Record::text(player, "avatar");
    auto sprite = ResManager::getInstance().loadSprite(avatar.empty() ? kDefaultHead : avatar, options);
    // Without the shader program the avatar is still shown, only not cut to a circle.
    if (const eng::TextureEffect* circle = ShaderManager::getProgram(ShaderManager::DIV_CIRCLE))
        sprite->setEffect(*circle);
    const eng::Size box = frame->getContentSize();
    // Child positions count from the frame's lower-left corner, so half its size is the centre.
    sprite->setPosition(box.width / 2, box.height / 2);
    frame->addChild(std::move(sprite), 1, kAvatarName);
    if (eng::Node* offline = frame->getChildByName("offline")) {
        offline->setLocalZOrder(kOfflineZ);
        offline->setVisible(Record::toInt(Record::field(player, "status")) == clubConsts::PLAYER_STATUS::OFFLINE);
    }
}

// Compares with the code of the desk shown now, so after a reuse the view follows its new desk's
// events and no longer the old one's.
bool ClubLobbyDeskNode::isOwnDesk(const Json& event) const {
    const Json& desk = Record::field(Record::field(event, "data"), "deskInfo");
    return desk.is_object() && Record::id(desk, "code") == Record::id(deskInfo_, "code");
}

// Hidden with both callbacks empty is the state isRemoved tests for; reuse undoes it.
void ClubLobbyDeskNode::removeFromList() {
    setVisible(false);
    ruleListener_ = nullptr;
    deskListener_ = nullptr;
}

void ClubLobbyDeskNode::onLoad() {
    EventUtils::registeEventListener(this, clubEventConfig::UPDATE_DESK_INFO, [this](Json& event) {
        // isOwnDesk has already found this path to hold an object, so the lookups here can't miss.
        if (isOwnDesk(event)) updateDeskInfo(event["data"]["deskInfo"]);
    });
    EventUtils::registeEventListener(this, clubEventConfig::DELETE_DESK_INFO, [this](Json& event) {
        if (isOwnDesk(event)) removeFromList();
    });
}

// Clearing the callbacks as well means that a tap arriving after the node has left the screen
// calls nothing.
void ClubLobbyDeskNode::onDestroy() {
    EventUtils::removeAllListeners(this);
    ruleListener_ = nullptr;
    deskListener_ = nullptr;
}
