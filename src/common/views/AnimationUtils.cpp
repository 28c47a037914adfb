#include "common/views/AnimationUtils.h"

#include <utility>

#include "core/util/Service.h"
#include "engine/core/Director.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/FadeIn.h"
#include "engine/core/actions/FadeTo.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Spawn.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/DrawServices.h"
#include "engine/draw/Label.h"
#include "engine/draw/Scale9Sprite.h"

namespace {

using eng::Node;
using eng::Rect;
using eng::Vec2;

constexpr int kHiddenCopyTag = 1;
constexpr float kPopScale = 1.2f;

eng::Size screenOf(const Node& node) {
    const eng::Director* director = node.getDirector() ? node.getDirector() : eng::Director::getInstance();
    return director ? director->getDesignSize() : eng::Size{};
}

int normalised(int direction) {
    switch (direction) {
        case AnimationUtils::TOP:
        case AnimationUtils::LEFT:
        case AnimationUtils::RIGHT:
            return direction;
        default:
            return AnimationUtils::BOTTOM;
    }
}

// The world move that takes the box past the screen edge of the direction.
Vec2 offscreenMove(const Rect& box, int direction, eng::Size screen) {
    switch (direction) {
        case AnimationUtils::RIGHT:
            return {screen.width - box.getMinX(), 0};
        case AnimationUtils::TOP:
            return {0, screen.height - box.getMinY()};
        case AnimationUtils::LEFT:
            return {-(box.getMaxX() - 0), 0};
        default:
            return {0, -(box.getMaxY() - 0)};
    }
}

bool outsideOnAxis(const Rect& box, int direction, eng::Size screen) {
    if (direction == AnimationUtils::LEFT || direction == AnimationUtils::RIGHT) {
        return box.getMinX() >= screen.width || box.getMaxX() <= 0;
    }
    return box.getMinY() >= screen.height || box.getMaxY() <= 0;
}

// The world move that brings a box lying beyond the edge back to touch it from inside.
Vec2 inwardMove(const Rect& box, int direction, eng::Size screen) {
    switch (direction) {
        case AnimationUtils::RIGHT:
            return {-(box.getMaxX() - screen.width), 0};
        case AnimationUtils::TOP:
            return {0, -(box.getMaxY() - screen.height)};
        case AnimationUtils::LEFT:
            return {0 - box.getMinX(), 0};
        default:
            return {0, 0 - box.getMinY()};
    }
}

Vec2 boxStep(const Rect& box, int direction) {
    switch (direction) {
        case AnimationUtils::RIGHT:
            return {box.size.width, 0};
        case AnimationUtils::TOP:
            return {0, box.size.height};
        case AnimationUtils::LEFT:
            return {-box.size.width, 0};
        default:
            return {0, -box.size.height};
    }
}

// A world-space move expressed in the node's parent space.
Vec2 toParentDelta(const Node& node, Vec2 world) {
    const Node* parent = node.getParent();
    if (!parent) return world;
    const Vec2 origin = node.convertToWorldSpaceAR({});
    return parent->convertToNodeSpace(origin + world) - parent->convertToNodeSpace(origin);
}

std::unique_ptr<eng::FiniteTimeAction> finish(AnimationUtils::Callback fn) {
    return std::make_unique<eng::CallFunc>([fn = std::move(fn)] {
        if (fn) fn();
    });
}

void runDelayed(Node& node, float delay, std::unique_ptr<eng::FiniteTimeAction> action,
                AnimationUtils::Callback onComplete) {
    node.runAction(eng::Sequence::create(std::make_unique<eng::DelayTime>(delay), std::move(action),
                                         finish(std::move(onComplete))));
}

void callLater(Node& node, float seconds, AnimationUtils::Callback onComplete) {
    if (!onComplete) return;
    node.scheduleOnce([fn = std::move(onComplete)](float) { fn(); }, seconds).release();
}

// Where the nodes slid out of the screen came from, for one director's screens.
struct HomePositions {
    std::vector<std::pair<eng::NodeRef, Vec2>> homes;
};

std::vector<std::pair<eng::NodeRef, Vec2>>& homePositions() {
    return currentService<HomePositions>().homes;
}

const Vec2* homeOf(const Node& node) {
    auto& homes = homePositions();
    std::erase_if(homes, [](const auto& h) { return !h.first; });
    for (const auto& h : homes) {
        if (h.first.get() == &node) return &h.second;
    }
    return nullptr;
}

void saveHome(Node& node) {
    homePositions().emplace_back(node.getRef(), node.getPosition());
    // The latest slide-out wins over an earlier one of the same node.
    auto& homes = homePositions();
    for (size_t i = 0; i + 1 < homes.size(); ++i) {
        if (homes[i].first.get() == &node) homes[i].second = node.getPosition();
    }
}

// A clipping node in the parent that shows only the world box.
eng::ClippingNode& addClipFrame(Node& node, const Rect& box) {
    Node& parent = *node.getParent();
    auto stencil = std::make_unique<eng::DrawNode>();
    std::vector<Vec2> corners;
    for (Vec2 corner : {Vec2{box.getMinX(), box.getMinY()}, Vec2{box.getMaxX(), box.getMinY()},
                        Vec2{box.getMaxX(), box.getMaxY()}, Vec2{box.getMinX(), box.getMaxY()}}) {
        corners.push_back(parent.convertToNodeSpace(corner));
    }
    stencil->drawSolidPoly(corners, {255, 255, 255, 255});
    auto clip = std::make_unique<eng::ClippingNode>(std::move(stencil));
    clip->setAnchorPoint({0, 0});
    clip->setInverted(false);
    clip->setAlphaThreshold(1);
    return parent.addChild(std::move(clip), node.getLocalZOrder());
}

std::unique_ptr<eng::Label> copyLabel(const eng::Label& source, eng::Director& director) {
    const eng::TextStyle& style = source.getStyle();
    std::unique_ptr<eng::Label> copy;
    switch (source.getKind()) {
        case eng::Label::Kind::TTF:
            copy = eng::Label::createWithTTF(director, source.getString(), style.font, style.fontSize, style.dimensions,
                                             style.hAlign, style.vAlign);
            copy->setTextColor(style.color);
            copy->enableOutline(style.outlineColor, style.outlineWidth);
            break;
        case eng::Label::Kind::BMFont:
            copy = eng::Label::createWithBMFont(director, style.font, source.getString());
            copy->setFontSize(style.fontSize);
            copy->setTextColor(style.color);
            break;
        case eng::Label::Kind::SystemFont:
            copy = eng::Label::createWithSystemFont(director, source.getString(), style.font, style.fontSize);
            copy->setTextColor(style.color);
            break;
        case eng::Label::Kind::CharMap:
            return eng::Label::createWithSystemFont(director, "", style.font, style.fontSize);
    }
    copy->setHorizontalAlignment(style.hAlign);
    copy->setVerticalAlignment(style.vAlign);
    return copy;
}

std::unique_ptr<Node> copyOne(const Node& source, eng::Director* director) {
    if (const auto* nine = dynamic_cast<const eng::Scale9Sprite*>(&source)) {
        auto copy = std::make_unique<eng::Scale9Sprite>(nine->getSpriteFrame(), nine->getCapInsets());
        copy->setScale(nine->getScaleX(), nine->getScaleY());
        return copy;
    }
    if (const auto* sprite = dynamic_cast<const eng::Sprite*>(&source)) {
        auto copy = std::make_unique<eng::Sprite>(sprite->getSpriteFrame());
        copy->setScale(sprite->getScaleX(), sprite->getScaleY());
        return copy;
    }
    if (const auto* label = dynamic_cast<const eng::Label*>(&source); label && director) {
        return copyLabel(*label, *director);
    }
    return std::make_unique<Node>();
}

std::unique_ptr<Node> copyTree(const Node& source, eng::Director* director) {
    std::unique_ptr<Node> copy = copyOne(source, director);
    copy->setAnchorPoint(source.getAnchorPoint());
    copy->setOpacity(source.getOpacity());
    copy->setContentSize(source.getContentSize());
    copy->setPosition(source.getPosition());
    if (!source.isVisible()) {
        copy->setTag(kHiddenCopyTag);
        copy->setVisible(false);
    }
    for (const auto& child : source.getChildren()) {
        copy->addChild(copyTree(*child, director), child->getLocalZOrder());
    }
    return copy;
}

// Shows a moving copy of the node inside the clip frame over `box`; `from` and `by` are in
// the parent's space. `done` runs when the copy has arrived, before the frame goes.
void slideCopy(Node& node, const Rect& box, Vec2 from, Vec2 by, float seconds, float delay,
               std::function<void()> done) {
    eng::ClippingNode& frame = addClipFrame(node, box);
    std::unique_ptr<Node> copy = AnimationUtils::copyPicture(node);
    copy->setPosition(from);
    Node& moving = frame.addChild(std::move(copy));
    node.setVisible(false);
    eng::NodeRef frameRef = frame.getRef();
    runDelayed(moving, delay, std::make_unique<eng::MoveBy>(seconds, by), [frameRef, done = std::move(done)] {
        if (done) done();
        if (Node* f = frameRef.get()) f->removeFromParent();
    });
}

void forEachNode(const AnimationUtils::Nodes& nodes, const std::function<void(Node*)>& fn) {
    for (Node* node : nodes) {
        if (node) fn(node);
    }
}

void batch(const AnimationUtils::Nodes& nodes, float completeAfter, AnimationUtils::Callback onComplete,
           const std::function<void(Node*)>& each) {
    if (nodes.empty() || !nodes.front()) return;
    forEachNode(nodes, each);
    callLater(*nodes.front(), completeAfter, std::move(onComplete));
}

}  // namespace

void AnimationUtils::createHomes(eng::Director& director) {
    director.createService<HomePositions>();
}

void AnimationUtils::enableCascadeOpacity(Node& node) {
    // Depth first, each node after its children, without recursion over deep trees.
    std::vector<std::pair<Node*, size_t>> stack{{&node, 0}};
    while (!stack.empty()) {
        auto& [current, next] = stack.back();
        if (next < current->getChildren().size()) {
            Node* child = current->getChildren()[next++].get();
            stack.emplace_back(child, 0);
            continue;
        }
        current->setCascadeOpacityEnabled(true);
        stack.pop_back();
    }
}

std::unique_ptr<Node> AnimationUtils::copyPicture(const Node& node) {
    eng::Director* director = node.getDirector() ? node.getDirector() : eng::Director::getInstance();
    return copyTree(node, director);
}

void AnimationUtils::translationOut(Node* node, int direction, float seconds, float delay, Callback onComplete) {
    if (!node) return;
    const Vec2 world = offscreenMove(node->getCascadeBoundingBox(), normalised(direction), screenOf(*node));
    runDelayed(*node, delay, std::make_unique<eng::MoveBy>(seconds, toParentDelta(*node, world)),
               std::move(onComplete));
}

void AnimationUtils::translationIn(Node* node, int direction, float seconds, float delay, Callback onComplete) {
    if (!node) return;
    direction = normalised(direction);
    const Rect box = node->getCascadeBoundingBox();
    const eng::Size screen = screenOf(*node);
    Vec2 slide;
    if (outsideOnAxis(box, direction, screen)) {
        slide = toParentDelta(*node, inwardMove(box, direction, screen));
    } else {
        const Vec2 away = toParentDelta(*node, offscreenMove(box, direction, screen));
        node->setPosition(node->getPosition() + away);
        slide = away * -1.f;
    }
    runDelayed(*node, delay, std::make_unique<eng::MoveBy>(seconds, slide), std::move(onComplete));
}

void AnimationUtils::clipTranslationOut(Node* node, int direction, float seconds, float delay, Callback onComplete) {
    if (!node || !node->getParent()) return;
    saveHome(*node);
    const Rect box = node->getCascadeBoundingBox();
    const Vec2 by = toParentDelta(*node, boxStep(box, normalised(direction)));
    slideCopy(*node, box, node->getPosition(), by, seconds, delay, {});
    callLater(*node, delay + seconds, std::move(onComplete));
}

void AnimationUtils::clipTranslationIn(Node* node, int direction, float seconds, float delay, Callback onComplete) {
    if (!node || !node->getParent()) return;
    const Vec2* saved = homeOf(*node);
    const Vec2 home = saved ? *saved : node->getPosition();
    Rect box = node->getCascadeBoundingBox();
    // The box of the node's home place (in world space).
    const Node& parent = *node->getParent();
    box.origin = box.origin + (parent.convertToWorldSpace(home) - parent.convertToWorldSpace(node->getPosition()));
    const Vec2 step = toParentDelta(*node, boxStep(box, normalised(direction)));
    eng::NodeRef ref = node->getRef();
    slideCopy(*node, box, home + step, step * -1.f, seconds, delay, [ref] {
        if (Node* n = ref.get()) n->setVisible(true);
    });
    callLater(*node, delay + seconds, std::move(onComplete));
}

void AnimationUtils::fadeIn(Node* node, float seconds, float delay, Callback onComplete) {
    if (!node) return;
    enableCascadeOpacity(*node);
    node->setOpacity(0);
    node->setScale(0);
    auto pop = eng::Sequence::create(std::make_unique<eng::ScaleTo>(seconds, kPopScale),
                                     std::make_unique<eng::ScaleTo>(seconds, 1.f));
    runDelayed(*node, delay, eng::Spawn::create(std::move(pop), std::make_unique<eng::FadeIn>(seconds * 2)),
               std::move(onComplete));
}

void AnimationUtils::fadeOut(Node* node, float seconds, float delay, Callback onComplete) {
    if (!node) return;
    enableCascadeOpacity(*node);
    runDelayed(*node, delay, std::make_unique<eng::FadeTo>(seconds, 0), std::move(onComplete));
}

void AnimationUtils::batchTranslationIn(const Nodes& nodes, int direction, float seconds, float delay,
                                        Callback onComplete) {
    batch(nodes, delay + seconds, std::move(onComplete), [&](Node* n) { translationIn(n, direction, seconds, delay); });
}

void AnimationUtils::batchTranslationOut(const Nodes& nodes, int direction, float seconds, float delay,
                                         Callback onComplete) {
    batch(nodes, delay + seconds, std::move(onComplete),
          [&](Node* n) { translationOut(n, direction, seconds, delay); });
}

void AnimationUtils::batchClipIn(const Nodes& nodes, int direction, float seconds, float delay, Callback onComplete) {
    batch(nodes, delay + seconds, std::move(onComplete),
          [&](Node* n) { clipTranslationIn(n, direction, seconds, delay); });
}

void AnimationUtils::batchClipOut(const Nodes& nodes, int direction, float seconds, float delay, Callback onComplete) {
    batch(nodes, delay + seconds, std::move(onComplete),
          [&](Node* n) { clipTranslationOut(n, direction, seconds, delay); });
}

void AnimationUtils::batchFadeIn(const Nodes& nodes, float seconds, float interval, Callback onComplete,
                                 float startDelay) {
    // The completion comes one interval plus one span after the call, whatever the count: the
    // screens that block touches while their rows pop in let go while the last rows still grow.
    size_t k = 0;
    batch(nodes, interval + seconds, std::move(onComplete),
          [&](Node* n) { fadeIn(n, seconds, startDelay + interval * static_cast<float>(k++)); });
}

void AnimationUtils::allFadeIn(const Nodes& nodes, float seconds, float delay, Callback onComplete) {
    batch(nodes, delay + seconds, std::move(onComplete), [&](Node* n) { fadeIn(n, seconds, delay); });
}

void AnimationUtils::batchFadeOut(const Nodes& nodes, float seconds, float delay, Callback onComplete) {
    batch(nodes, delay + seconds, std::move(onComplete), [&](Node* n) { fadeOut(n, seconds, delay); });
}
