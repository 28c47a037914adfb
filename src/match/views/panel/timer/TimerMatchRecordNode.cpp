/*
 * Builds the whole result view in the constructor, then either leaves it still for a shared
 * picture or plays an entrance. The rank and the awards are reduced to a class from 1 to 5, which
 * picks the rank display, the medal, the sound and the animation, while the game art and the
 * backgrounds follow the rank itself. playEntrance moves the parts of kSlides off their places and
 * slideIn moves them back, so the two belong together, once each and in that order. The share
 * button hides the buttons, captures the screen and shows them again.
 */
#include "match/views/panel/timer/TimerMatchRecordNode.h"

#include <algorithm>

#include "common/views/DisplayUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/AudioManager.h"
#include "core/manager/ResManager.h"
#include "core/util/ScreenMetrics.h"
#include "core/util/TimeUtils.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/ListView.h"
#include "engine/ui/skeleton/SkeletonAnimation.h"
#include "lobby/config/LobbyResConfig.h"
#include "lobby/views/scene/LobbyHome.h"
#include "match/config/MatchEnums.h"
#include "match/config/ResConfig.h"
#include "match/model/timer/TimerMatchRoomData.h"
#include "match/views/MatchViewKit.h"
#include "match/views/panel/timer/TimerMatchRecordRewardItem.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"
#include "names/MatchEventConfig.h"
#include "record/Record.h"

namespace {

// Stands in for a missing, zero or negative rank and is shown as that number. It can only lead to
// class 4 or 5.
constexpr int kNoRank = 999;
// For class 5 this is also the delay before the skeleton starts, so its animation begins as the
// slide ends.
constexpr float kSlideSeconds = 0.17f;
constexpr float kPodiumWait = 1.87f;
constexpr float kHonourWait = 1.57f;

std::string timerRes(const std::string& rest) {
    return std::string(match::ResConfig::MATCH_TIMER_RES) + rest;
}

std::string sound(const std::string& name) {
    return std::string(match::ResConfig::MATCH_MUSIC_PATH) + "timer/settlement/" + name;
}

// Leaves the layout's own picture in place when the node is missing, is not a sprite, or the frame
// cannot be loaded.
void setFrame(eng::Node* node, const std::string& path) {
    auto* sprite = dynamic_cast<eng::Sprite*>(node);
    if (!sprite) return;
    if (auto frame = ResManager::getInstance().loadFrame(path)) sprite->setSpriteFrame(std::move(frame));
}

// Where each sliding part starts on screen, and how far it comes back.
struct Slide {
    const char* path;
    float dx;
};
// "bg1" starts 509 to the left of its layout place and "bg2" 167 to the right; slideIn moves each
// by the opposite amount.
constexpr Slide kSlides[] = {{"bg1", -509}, {"leftbottom", -509}, {"bg2", 167}, {"node", -365}};

}  // namespace

// Members are initialised in the order of their declaration, and class_ is worked out from rank_,
// so rank_ must stay declared before it.
TimerMatchRecordNode::TimerMatchRecordNode(const Json& input, const Json& matchRecord)
    : BaseNode("TimerMatchRecordNode", MatchViewKit::layoutPath(LAYOUT)),
      rank_(Record::integer(input, "rank") > 0 ? Record::integer(input, "rank") : kNoRank),
      class_(rankClass(rank_, Record::list(input, "awards"))),
      isShare_(Record::boolean(input, "isshare")) {
    const TimerMatchRoomData room(matchRecord);
    showRank();
    showArt(room.getGameGroup());
    // A missing or non-positive time is handed on as nullopt, which leaves the choice of time to
    // the formatter.
    const int64_t at = Record::int64(input, "time");
    MatchViewKit::setText(
        layout(), "recordNode/time",
        room.getName() + " " + TimeUtils::getServerTimeFormat(at > 0 ? std::optional<int64_t>(at) : std::nullopt));
    showPlayer();
    stretch();
    showAwards(Record::list(input, "awards"));
    // The game id is copied into the handler, because `room` is gone by the time the button is
    // pressed.
    MatchViewKit::onClick(layout(), "recordNode/node/bottom/backBtn", [game = room.getGameGroup()] {
        MatchViewKit::raise(MatchEventConfig::MATCH_EVT_BACK_TIMER_FROM_GAME, {{"gameId", game}});
    });
    MatchViewKit::onClick(layout(), "recordNode/node/bottom/shareBtn", [this] { share(); });
    // No entrance runs for a shared picture, so its parts are switched on here, and the
    // constructor returns before any sound or movement starts.
    if (isShare_) {
        for (const char* path : {"bg1", "bg2", "leftbottom", "node", "medal"})
            MatchViewKit::show(layout(), std::string("recordNode/") + path, true);
        MatchViewKit::show(layout(), "recordNode/node/bottom", false);
        return;
    }
    playEntrance();
}

eng::Node* TimerMatchRecordNode::part(const std::string& path) const {
    return MatchViewKit::find(layout(), "recordNode/" + path);
}

// The podium is decided by rank alone; below it the awards decide. Rank 2 gives 2 with or without
// awards, rank 7 with a RANK award gives 4, and rank 7 with only other awards gives 5. Awards that
// are not an array count as none.
int TimerMatchRecordNode::rankClass(int rank, const Json& awards) {
    if (rank >= 1 && rank <= 3) return rank;
    if (awards.is_array()) {
        for (const Json& entry : awards)
            if (Record::integer(entry, "type") == MatchEnums::awardType::RANK) return 4;
    }
    return 5;
}

int TimerMatchRecordNode::gameNumber(const std::string& gameKey) {
    if (gameKey == "phz") return 1;
    if (gameKey == "pdk") return 2;
    if (gameKey == "vxhzmj") return 3;
    return 0;
}

void TimerMatchRecordNode::showRank() {
    const bool red = class_ <= 4;
    MatchViewKit::show(part("node/ranknode"), "rankred", red);
    MatchViewKit::show(part("node/ranknode"), "rankblue", !red);
    eng::Node* shown = part(red ? "node/ranknode/rankred" : "node/ranknode/rankblue");
    eng::Label* lab = MatchViewKit::label(shown, "lab");
    if (!lab) return;
    lab->setString(std::to_string(rank_));
    // Measured after the new text is set, since the ornaments stand clear of its edges: a number
    // 60 wide puts them 30 + 30 = 60 to either side of the label's position.
    const float half = MatchViewKit::shownWidth(*lab) / 2;
    if (eng::Node* left = shown->getChildByName("sp1")) left->setPositionX(lab->getPositionX() - half - ORNAMENT_GAP);
    if (eng::Node* right = shown->getChildByName("sp2")) right->setPositionX(lab->getPositionX() + half + ORNAMENT_GAP);
}

// Two different indexes are in use. The medal goes by class, 1 to 5, while the game art and the
// backgrounds go by rank, cut off at 4. Rank 7 without a rank award therefore gets medal 5 but
// background 4.
void TimerMatchRecordNode::showArt(const std::string& gameKey) {
    const std::string c = std::to_string(class_);
    setFrame(part("medal/medal1"), timerRes("medal/timer_medal_" + c + ".png"));
    MatchViewKit::show(part("medal"), "medal2", class_ <= 3);
    if (class_ <= 3) setFrame(part("medal/medal2"), timerRes("record/timer_record_sp8_" + c + ".png"));
    const std::string step = std::to_string(std::min(rank_, 4));
    if (const int game = gameNumber(gameKey)) {
        const std::string g = std::to_string(game);
        setFrame(part("leftbottom/gametitle"), timerRes("record/timer_record_game" + g + "_" + step + ".png"));
        setFrame(part("leftbottom/gameicon"), timerRes("record/timer_record_game" + g + "_icon" + step + ".png"));
    }
    setFrame(part("bg1"), timerRes("record/timer_record_sp5_" + step + ".png"));
    setFrame(part("bg2"), timerRes("record/timer_record_sp6_" + step + ".png"));
}

void TimerMatchRecordNode::showPlayer() {
    eng::Node* head = part("lefttop/head");
    LobbyHome::updateHead(head);
    LobbyHome::updateName(part("lefttop/name"));
}

void TimerMatchRecordNode::stretch() {
    const float height = display().height;
    // The height check also keeps an empty background from causing a division by zero.
    if (eng::Node* bg1 = part("bg1"); bg1 && bg1->getContentSize().height > 0)
        bg1->setScaleY(height / bg1->getContentSize().height);
    // Scaled against a fixed height of 750 rather than its own: a display 900 high gives 1.2.
    if (eng::Node* bg2 = part("bg2")) bg2->setScaleY(height / 750.f);
}

void TimerMatchRecordNode::showAwards(const Json& awards) {
    const std::size_t total = awards.is_array() ? awards.size() : 0;
    if (total == 0) {
        if (eng::Node* rank = part("node/ranknode")) rank->setPositionY(NO_AWARD_Y);
        MatchViewKit::show(part("node"), "rewardnode", false);
        return;
    }
    // Needs n of at least 1, because n - 1 is unsigned and would wrap round at 0; the return above
    // for no awards ensures that. Two items take 2 * 162 + 80 = 404, three take 646.
    auto rowWidth = [](std::size_t n) {
        return static_cast<float>(n) * ITEM_WIDTH + static_cast<float>(n - 1) * ITEM_GAP;
    };
    // The picture uses a plain row in place of the list and shows the first three awards at most.
    if (isShare_) {
        eng::Node* row = part("node/rewardnode/node");
        MatchViewKit::show(part("node/rewardnode"), "list", false);
        if (!row) return;
        const std::size_t n = std::min<std::size_t>(total, SHARE_AWARDS);
        std::vector<eng::Node*> items;
        for (std::size_t i = 0; i < n; ++i)
            items.push_back(&row->addChild(std::make_unique<TimerMatchRecordRewardItem>(awards[i]), 0, "award"));
        const eng::Size size{rowWidth(n), row->getContentSize().height};
        row->setContentSize(size);
        // The row is centred on the holder's place; the items stand in its own box.
        MatchViewKit::sideBySide(items, ITEM_GAP);
        // Moves the items from positions around zero into the row's box: three items make it 646
        // wide, so 323 is added to each x.
        for (eng::Node* item : items) item->setPosition(item->getPositionX() + size.width / 2, size.height / 2);
        return;
    }
    auto* list = dynamic_cast<eng::ListView*>(part("node/rewardnode/list"));
    if (!list) return;
    list->removeAllItems();
    list->setItemsMargin(ITEM_GAP);
    for (const Json& entry : awards) list->pushBackCustomItem(std::make_unique<TimerMatchRecordRewardItem>(entry));
    // One or two awards would not fill the list, so it is narrowed to them and moved to keep its
    // centre. A list at x 0 and 646 wide, with one award, becomes 162 wide at x 323 - 81 = 242.
    if (total < 3) {
        const float width = rowWidth(total);
        const float centre = list->getPositionX() + list->getContentSize().width / 2;
        list->setContentSize({width, list->getContentSize().height});
        list->setPositionX(centre - width / 2);
    }
}

// The parts are hidden and moved off first; each branch below then has to reach slideIn, or they
// would stay hidden. A missing skeleton skips only its animation, not the sound or the slide.
void TimerMatchRecordNode::playEntrance() {
    for (const Slide& s : kSlides) {
        if (eng::Node* n = part(s.path)) {
            n->setVisible(false);
            n->setPositionX(n->getPositionX() + s.dx);
        }
    }
    auto* skeleton = dynamic_cast<eng::SkeletonAnimation*>(MatchViewKit::find(layout(), "timer_js"));
    static const char* const kPodium[] = {"DH-guanjun", "DH-yajun", "DH-jijun"};
    if (class_ <= 3) {
        AudioManager::playEffect(sound("timer_js_win1.mp3"));
        // class_ is 1 to 3 in this branch, so the index runs from 0 to 2.
        if (skeleton) skeleton->setAnimation(0, kPodium[class_ - 1], false);
        NodeEx::performWithDelay(
            *this,
            [this] {
                AudioManager::playEffect(sound("timer_js_win2.mp3"));
                slideIn();
            },
            kPodiumWait);
    } else if (class_ == 4) {
        AudioManager::playEffect(sound("timer_js_ys.mp3"));
        if (skeleton) skeleton->setAnimation(0, "DH-yousheng", false);
        NodeEx::performWithDelay(
            *this, [this] { slideIn(); }, kHonourWait);
    } else {
        // The order is reversed here: the parts slide in at once and the skeleton follows.
        AudioManager::playEffect(sound("timer_js_zjzl.mp3"));
        slideIn();
        NodeEx::performWithDelay(
            *this,
            [this] {
                // Looked up again when the delay is over, so no pointer to the skeleton has to
                // stay valid in the meantime.
                if (auto* js = dynamic_cast<eng::SkeletonAnimation*>(MatchViewKit::find(layout(), "timer_js")))
                    js->setAnimation(0, "DH-zzzl", false);
            },
            kSlideSeconds);
    }
}

// The move is relative, so a second call would carry the parts past their places, "bg1" by another
// 509 to the right.
void TimerMatchRecordNode::slideIn() {
    for (const Slide& s : kSlides) {
        eng::Node* n = part(s.path);
        if (!n) continue;
        n->setVisible(true);
        n->runAction(std::make_unique<eng::MoveBy>(kSlideSeconds, eng::Vec2{-s.dx, 0}));
    }
}

void TimerMatchRecordNode::share() {
    eng::Node* bottom = part("node/bottom");
    // Hidden before the capture so that the buttons are not in the picture; the callback shows
    // them again whether or not it was saved.
    if (bottom) bottom->setVisible(false);
    // The node may be gone when the capture finishes, so the callback holds a reference and tests
    // it. The share event does not depend on the node and is raised even then.
    DisplayUtils::clipScreenToImage(LobbyResConfig::LOBBY_SHARE_IMAGE_NAME, [ref = getRef()](bool ok) {
        auto* self = dynamic_cast<TimerMatchRecordNode*>(ref.get());
        if (self) MatchViewKit::show(self->part("node"), "bottom", true);
        // A picture that was not saved (storage refused) shares nothing.
        if (ok)
            MatchViewKit::raise(LobbyEventConfig::LOBBY_EVT_SHARE,
                                {{"shareFuncType", LobbyEnums::ShareFuncType::SHARE_Timer}});
    });
}
