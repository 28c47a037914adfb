/*
 * Plays expressions between players as sets of skeleton pieces placed near the seats. A request is
 * turned into places by view id and, after a short delay, goes either to a looped animation at the
 * sender or to a thrown one that travels to the receiver. The thrown ones are timed by hand: the
 * delays of the landing pieces must match the flights. Pieces remove themselves when the closing
 * animation completes, and each has a maximum life in case that never happens.
 */
#include "phz/views/emoji/PHZExpressionLayer.h"

#include <memory>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/NodeRef.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/MoveTo.h"
#include "engine/core/actions/RemoveSelf.h"
#include "engine/core/actions/Sequence.h"
#include "engine/ui/skeleton/SkeletonAnimation.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/round/model/PHZGameData.h"
#include "phz/rules/PHZEnums.h"

namespace phz {

namespace {

namespace X = enums::EXPRESSION;

int recordPlayerCount() {
    PHZNamespace* ns = PHZNamespace::find();
    // Without a round controller the count is 0, and view 3 then has no place, just as at a table
    // for two.
    return ns && ns->gameplayCtl ? ns->gameplayCtl->getGameData().getPlayerNum() : 0;
}

// Runs `fn` after `delay`, as an action of `node`.
void after(eng::Node& node, float delay, std::function<void()> fn) {
    // The delay belongs to the node, so removing the node cancels the call. That is why callers
    // may capture a bare pointer to the same node in the function.
    node.runAction(
        eng::Sequence::create(std::make_unique<eng::DelayTime>(delay), std::make_unique<eng::CallFunc>(std::move(fn))));
}

// Shows a hidden piece and starts its animation.
void reveal(eng::SkeletonAnimation& a, const std::string& animation) {
    a.setVisible(true);
    (void)a.setAnimation(0, animation, false);
}

// When `last` completes, every piece of the expression goes.
void removeAllOnComplete(eng::SkeletonAnimation& last, std::vector<eng::SkeletonAnimation*> pieces) {
    // References are kept instead of pointers because a piece may have reached the end of its
    // maximum life, and be gone, before the last one completes.
    std::vector<eng::NodeRef> refs;
    for (eng::SkeletonAnimation* p : pieces) refs.push_back(p->getRef());
    last.setCompleteListener([refs](eng::SkeletonAnimation&, const std::string&) {
        for (const eng::NodeRef& r : refs) {
            if (eng::Node* n = r.get()) n->removeFromParent();
        }
    });
}

}  // namespace

PHZExpressionLayer::PHZExpressionLayer(std::optional<int> playerCount)
    : playerCount_(playerCount ? *playerCount : recordPlayerCount()) {
    setName("PHZExpressionLayer");
    const eng::Director* d = eng::Director::getInstance();
    const eng::Size s = d ? d->getVisibleSize() : eng::Size{1334, 750};
    // The left inset of the safe area is taken off both sides, which keeps the places symmetrical.
    const float inset = d ? d->getSafeArea().origin.x : 0.f;
    margin_ = s.height > 0 && s.width / s.height > kWideAspect ? kWideMargin : kMargin;
    // With the fallback size of 1334 by 750 and no inset, the edges are -667 and 667 across, and
    // 375 and -375 in height, measured from the screen centre.
    edges_ = {-s.width / 2 + inset, s.width / 2 - inset, s.height / 2, -s.height / 2};
}

std::optional<eng::Vec2> PHZExpressionLayer::thrownPos(int viewId) const {
    const Edges& e = edges_;
    if (viewId == 1) return eng::Vec2{e.l + margin_, e.b + 88};
    if (viewId == 2) return eng::Vec2{e.r - margin_, e.t - 250};
    // The third seat exists only with three or more players; any other view id has no place, and
    // the caller drops the expression.
    if (viewId == 3 && playerCount_ >= 3) return eng::Vec2{e.l + margin_, e.t - 250};
    return std::nullopt;
}

std::optional<eng::Vec2> PHZExpressionLayer::selfPos(int viewId) const {
    const Edges& e = edges_;
    // These places lie kSelfShift further in from the side than the thrown ones, and 10 higher for
    // views 2 and 3.
    const float m = margin_ + kSelfShift;
    if (viewId == 1) return eng::Vec2{e.l + m, e.b + 88};
    if (viewId == 2) return eng::Vec2{e.r - m, e.t - 240};
    if (viewId == 3 && playerCount_ >= 3) return eng::Vec2{e.l + m, e.t - 240};
    return std::nullopt;
}

void PHZExpressionLayer::playExpression(int expression, int senderViewId, int receiverViewId) {
    const bool self = expression >= X::FUN && expression <= X::HURRYUP;
    const std::optional<eng::Vec2> from = self ? selfPos(senderViewId) : thrownPos(senderViewId);
    const std::optional<eng::Vec2> to = thrownPos(receiverViewId);
    // An expression of the sender's own needs no receiver; its missing target is replaced by the
    // sender's place below and is not used.
    if (!from || (!self && !to)) return;
    // A receiver on the right takes the animations that face left.
    const bool left = receiverViewId == 2;
    // The wait is an action of this layer, so the expression is dropped if the layer goes first.
    after(*this, kStartDelay, [this, expression, self, f = *from, t = to.value_or(*from), left] {
        self ? playSelf(expression, f) : play(expression, f, t, left);
    });
}

eng::SkeletonAnimation* PHZExpressionLayer::piece(bool self, eng::Vec2 at, const std::string& animation, bool visible) {
    eng::Director* d = getDirector();
    if (!d) return nullptr;
    auto a = eng::SkeletonAnimation::create(*d, self ? resIndex::EXP_SELF_JSON : resIndex::EXPRESSION_JSON,
                                            self ? resIndex::EXP_SELF_ATLAS : resIndex::EXPRESSION_ATLAS);
    a->setPosition(at);
    a->setVisible(visible);
    // A piece whose animation never completes (a file without it) still goes in the end.
    a->runAction(
        eng::Sequence::create(std::make_unique<eng::DelayTime>(kMaxLife), std::make_unique<eng::RemoveSelf>()));
    // Pieces that appear later are made hidden and without an animation; reveal starts them when
    // their moment comes.
    if (visible && !animation.empty()) (void)a->setAnimation(0, animation, false);
    return &addChild(std::move(a));
}

void PHZExpressionLayer::play(int expression, eng::Vec2 from, eng::Vec2 to, bool left) {
    switch (expression) {
        case X::ZHADAN:
            return bomb(from, to, left);
        case X::QIAODA:
            return hammer(from, to, left);
        case X::QINWEN:
            return kiss(from, to, left);
        case X::XIANHUA:
            return flowers(from, to, left);
        default:
            return;
    }
}

void PHZExpressionLayer::bomb(eng::Vec2 from, eng::Vec2 to, bool left) {
    eng::SkeletonAnimation* fly = piece(false, from, "zhadanDH1", true);
    eng::SkeletonAnimation* blast = piece(false, to, left ? "zhadanDH2" : "zhadanDH3", true);
    if (!fly || !blast) return;
    // Both pieces start together. The flying one goes on arrival after 0.8666 s, the other when
    // its own animation completes.
    fly->runAction(
        eng::Sequence::create(std::make_unique<eng::MoveTo>(0.8666f, to), std::make_unique<eng::RemoveSelf>()));
    removeAllOnComplete(*blast, {blast});
}

void PHZExpressionLayer::hammer(eng::Vec2 from, eng::Vec2 to, bool left) {
    eng::SkeletonAnimation* tool = piece(false, from, left ? "qiaodaDH1" : "qiaodaDH4", true);
    eng::SkeletonAnimation* strike = piece(false, to, {}, false);
    if (!tool || !strike) return;
    // The tool stops 141 units short of the target, on the side facing the table's middle: for a
    // receiver on the right at x 500 it ends at 359, for one on the left at -500 it ends at -359.
    // The strike is revealed as it arrives, after 1 s.
    tool->runAction(std::make_unique<eng::MoveTo>(1.f, eng::Vec2{to.x + (left ? -141.f : 141.f), to.y}));
    const std::string hit = left ? "qiaodaDH2" : "qiaodaDH3";
    after(*strike, 1.f, [strike, hit] { reveal(*strike, hit); });
    removeAllOnComplete(*strike, {tool, strike});
}

void PHZExpressionLayer::kiss(eng::Vec2 from, eng::Vec2 to, bool left) {
    eng::SkeletonAnimation* send = piece(false, from, "qinwenDH2", true);
    eng::SkeletonAnimation* fly = piece(false, from, {}, false);
    eng::SkeletonAnimation* land = piece(false, to, {}, false);
    if (!send || !fly || !land) return;
    // The flying piece waits 0.5 s, appears, plays in place for another 0.5 s and then moves,
    // arriving at 1.8333 s. The landing piece follows at 2 s, so a change to one of these times
    // calls for a look at the others.
    fly->runAction(eng::Sequence::create(
        std::make_unique<eng::DelayTime>(0.5f), std::make_unique<eng::CallFunc>([fly] { reveal(*fly, "qinwenDH1"); }),
        std::make_unique<eng::DelayTime>(0.5f), std::make_unique<eng::MoveTo>(0.8333f, to)));
    // The flying piece goes when its own animation completes, not with the landing, so it is left
    // out of the list below.
    removeAllOnComplete(*fly, {fly});
    const std::string landing = left ? "qinwenDH3" : "qinwenDH4";
    after(*land, 2.f, [land, landing] { reveal(*land, landing); });
    removeAllOnComplete(*land, {send, land});
}

void PHZExpressionLayer::flowers(eng::Vec2 from, eng::Vec2 to, bool left) {
    eng::SkeletonAnimation* send = piece(false, from, "xianhuaDH2", true);
    eng::SkeletonAnimation* fly = piece(false, from, {}, false);
    eng::SkeletonAnimation* land = piece(false, to, {}, false);
    if (!send || !fly || !land) return;
    // The flight ends at 0.1666 + 0.8333 = 0.9999 s, exactly the delay after which the landing
    // piece is revealed, and 20 units below it.
    fly->runAction(eng::Sequence::create(std::make_unique<eng::DelayTime>(0.1666f),
                                         std::make_unique<eng::CallFunc>([fly] { reveal(*fly, "xianhuaDH1"); }),
                                         std::make_unique<eng::MoveTo>(0.8333f, eng::Vec2{to.x, to.y - 20})));
    const std::string landing = left ? "xianhuaDH3" : "xianhuaDH4";
    after(*land, 0.9999f, [land, landing] { reveal(*land, landing); });
    removeAllOnComplete(*land, {send, fly, land});
}

void PHZExpressionLayer::playSelf(int expression, eng::Vec2 at) {
    const std::pair<const char*, int> loops[] = {{"kaixin", 10}, {"fennu", 1}, {"ku", 1}, {"xianqi", 1}};
    // The table follows the order of the expression values from FUN on: FUN + 1 takes the second
    // entry. A new value inside the range that playExpression tests needs an entry here, or the
    // index runs past the end.
    const auto& [animation, times] = loops[expression - X::FUN];
    // The animation is left empty because piece would start it without looping.
    eng::SkeletonAnimation* a = piece(true, at, {}, true);
    if (!a) return;
    (void)a->setAnimation(0, animation, true);
    // The counter is shared so that copies of the listener count together.
    auto left = std::make_shared<int>(times);
    const eng::NodeRef ref = a->getRef();
    a->setCompleteListener([left, ref](eng::SkeletonAnimation&, const std::string&) {
        // Completion is reported at the end of each loop: the first entry is removed after its
        // tenth, the others after their first, unless the piece's maximum life ends sooner.
        if (--*left > 0) return;
        if (eng::Node* n = ref.get()) n->removeFromParent();
    });
}

}  // namespace phz
