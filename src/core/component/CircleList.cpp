/*
 * Draws the wheel as a circular doubly linked ring of wrappers, with next pointing down the screen
 * and previous pointing up. Touch handlers turn finger movement into moveBy calls, a per-frame
 * timer continues the motion after release, and settle rebuilds the ring centred on the selection
 * and reports it. Wrappers belong to the node as children, while wrappers_, head_ and tail_ only
 * point at them. Wrappers receive the create and update functions when they are built, so set both
 * before the list data.
 */
#include "core/component/CircleList.h"

#include <cmath>
#include <stdexcept>

#include "core/Global.h"
#include "engine/core/Director.h"

namespace {

void require(bool condition, const char* message) {
    if (!condition) throw std::logic_error(message);
}

}  // namespace

CircleList::CircleList(float width, float height)
    : eng::ClippingRectangleNode(eng::Rect(0, 0, width, height)), width_(width), height_(height) {
    setAnchorPoint({0, 0});
    setContentSize({width, height});
}

void CircleList::setCreateFunc(CircleItem::CreateFunc fn) {
    require(static_cast<bool>(fn), "createFunc must be a function");
    create_ = std::move(fn);
}

void CircleList::setUpdateFunc(CircleItem::UpdateFunc fn) {
    require(static_cast<bool>(fn), "updateFunc must be a function");
    update_ = std::move(fn);
}

void CircleList::setChangeFunc(ChangeFunc fn) {
    require(static_cast<bool>(fn), "changeFunc must be a function");
    change_ = std::move(fn);
}

void CircleList::setListData(const Json& list, int selectedIndex) {
    require(list.is_array(), "list must a table");
    data_ = list;
    const int count = static_cast<int>(data_.size());
    // An empty list also ends up with index 1, which is why readers of selIndex_ check it against
    // the size again.
    selIndex_ = selectedIndex >= 1 && selectedIndex <= count ? selectedIndex : 1;
    buildRing();
}

// Stops a running glide first so that no later step moves the selection just read. Since settle
// runs the change function, that function must not call back into here, or the two would recurse.
Json CircleList::getSelData() {
    stopGlide();
    settle();
    buildRing();
    if (selIndex_ < 1 || selIndex_ > static_cast<int>(data_.size())) return nullptr;
    return data_[static_cast<size_t>(selIndex_ - 1)];
}

// Wraps at the end: with 5 entries, 5 is followed by 1, and before turns 1 into 5.
int CircleList::after(int index) const {
    return index >= static_cast<int>(data_.size()) ? 1 : index + 1;
}

int CircleList::before(int index) const {
    return index <= 1 ? static_cast<int>(data_.size()) : index - 1;
}

const Json& CircleList::entryAt(int index) const {
    return data_.at(static_cast<size_t>(index - 1));
}

// --- the ring ---

void CircleList::removeWrappers() {
    for (CircleItem* w : wrappers_) removeChild(*w);
    wrappers_.clear();
    head_ = tail_ = nullptr;
}

CircleItem& CircleList::makeWrapper(int index) {
    auto wrapper = std::make_unique<CircleItem>(create_, update_, entryAt(index), index);
    CircleItem& ref = addChild(std::move(wrapper));
    wrappers_.push_back(&ref);
    return ref;
}

// Builds kShowCount wrappers from the selection downward and as many upward from the entry before
// it. With height 200, items 40 tall and a gap of 10, the first half sits at 100, 50, 0, -50, -100
// and the second at 150 up to 350. Short lists simply repeat: 3 entries with 1 selected give 1, 2,
// 3, 1, 2 downward.
void CircleList::buildRing() {
    removeWrappers();
    // An empty wheel shows nothing: there is no entry to build a wrapper from.
    if (data_.empty()) return;
    CircleItem* above = nullptr;
    int index = selIndex_;
    for (int k = 0; k < kShowCount; ++k, index = after(index)) {
        CircleItem& w = makeWrapper(index);
        const float y = above ? above->getPositionY() - above->getContentSize().height - rowGap_ : height_ / 2;
        w.setPosition(width_ / 2, y);
        if (above) {
            above->next = &w;
            w.previous = above;
        }
        above = &w;
    }
    // The first loop starts at selIndex_, so the front wrapper is the selected one.
    CircleItem* selection = wrappers_.front();
    CircleItem* lowest = above;
    // The outermost positions at rest become the limits that the recycling compares against. They
    // stay fixed until the next build.
    bottomBound_ = lowest->getPositionY();
    CircleItem* below = nullptr;
    index = before(selIndex_);
    for (int k = 0; k < kShowCount; ++k, index = before(index)) {
        CircleItem& w = makeWrapper(index);
        const float y = below ? below->getPositionY() + below->getContentSize().height + rowGap_
                              : height_ / 2 + selection->getContentSize().height + rowGap_;
        w.setPosition(width_ / 2, y);
        CircleItem* lower = below ? below : selection;
        lower->previous = &w;
        w.next = lower;
        below = &w;
    }
    CircleItem* topmost = below;
    topBound_ = topmost->getPositionY();
    // Closing the ring lets recycling reach the opposite end in one step: the head's previous is
    // the lowest wrapper and the tail's next is the topmost.
    topmost->previous = lowest;
    lowest->next = topmost;
    head_ = topmost;
    tail_ = lowest;
    highlight(selection);
}

void CircleList::highlight(CircleItem* selection) {
    for (CircleItem* w : wrappers_) {
        if (w == selection) {
            w->select();
        } else {
            w->normal();
        }
    }
}

void CircleList::moveBy(float dy) {
    if (wrappers_.empty()) return;
    // The nearest wrapper is found in the same pass that shifts them; on equal distances the
    // earlier one in wrappers_ wins.
    CircleItem* candidate = nullptr;
    float nearest = 0;
    for (CircleItem* w : wrappers_) {
        w->setPositionY(w->getPositionY() + dy);
        const float distance = std::abs(w->getPositionY() - height_ / 2);
        if (!candidate || distance < nearest) {
            candidate = w;
            nearest = distance;
        }
    }
    if (dy > 0) recycleUpward();
    if (dy < 0) recycleDownward();
    selIndex_ = candidate->getIndex();
    highlight(candidate);
}

// Moves wrappers that rose past topBound_ below the lowest one. The links never change, only head_
// and tail_ advance round the ring. With the positions above, a shift of 20 puts the head at 370,
// past 350, so it goes under the tail at -80, to -130.
void CircleList::recycleUpward() {
    CircleItem* cur = head_;
    CircleItem* lastMoved = nullptr;
    // Stopping at the old tail bounds the loop, so a very large shift cannot circle the ring
    // forever.
    while (cur->getPositionY() > topBound_ && cur != tail_) {
        CircleItem* lowest = cur->previous;
        // Continues the data from the lowest wrapper's index, not from this wrapper's own.
        cur->rebind(entryAt(after(lowest->getIndex())), after(lowest->getIndex()));
        cur->setPositionY(lowest->getPositionY() - lowest->getContentSize().height - rowGap_);
        lastMoved = cur;
        cur = cur->next;
    }
    head_ = cur;
    if (lastMoved) tail_ = lastMoved;
}

// Mirror of recycleUpward: starts at the tail, walks previous links and stacks each wrapper above
// the topmost.
void CircleList::recycleDownward() {
    CircleItem* cur = tail_;
    CircleItem* lastMoved = nullptr;
    while (cur->getPositionY() < bottomBound_ && cur != head_) {
        CircleItem* topmost = cur->next;
        cur->rebind(entryAt(before(topmost->getIndex())), before(topmost->getIndex()));
        cur->setPositionY(topmost->getPositionY() + topmost->getContentSize().height + rowGap_);
        lastMoved = cur;
        cur = cur->previous;
    }
    tail_ = cur;
    if (lastMoved) head_ = lastMoved;
}

// Rebuilding puts the selection exactly on the middle line before the change function hears of it.
void CircleList::settle() {
    buildRing();
    if (change_ && selIndex_ >= 1 && selIndex_ <= static_cast<int>(data_.size())) {
        tryCall(change_, entryAt(selIndex_), selIndex_);
    }
}

// --- glide ---

void CircleList::startGlide() {
    stopGlide();
    glideTimer_ = scheduleUpdate([this](float) { glideStep(); });
}

void CircleList::stopGlide() {
    glideTimer_.cancel();
}

void CircleList::glideStep() {
    // A new touch takes over the wheel, and its end will settle or glide again, so nothing is
    // settled here.
    if (dragging_) {
        stopGlide();
        return;
    }
    // A last drag step of 10 moves 8.5, then about 7.2, and falls to 1 or less at the fifteenth
    // step.
    glide_ = glide_ * kGlideDecay;
    moveBy(glide_.y);
    if (std::abs(glide_.y) <= 1) {
        stopGlide();
        settle();
    }
}

// --- touch ---

void CircleList::onEnter() {
    // Entering again must not register a second listener, which would apply every drag twice.
    if (listening_) return;
    listening_ = true;
    eng::TouchListener listener;
    listener.swallowTouches = true;
    listener.onTouchBegan = [this](const eng::Touch& t) { return onTouchBegan(t.location); };
    listener.onTouchMoved = [this](const eng::Touch& t) { onTouchMoved(t.location); };
    listener.onTouchEnded = [this](const eng::Touch&) { onTouchEnded(); };
    listener.onTouchCancelled = [this](const eng::Touch&) { onTouchCancelled(); };
    getDirector()->getTouchDispatcher().addListener(*this, std::move(listener));
}

bool CircleList::touchInside(eng::Vec2 world) const {
    return getCascadeBoundingBox().containsPoint(world);
}

// Without a known dpi the points come back unchanged, so practically any movement passes the inch
// threshold.
float CircleList::inches(float points) const {
    const eng::Director* director = getDirector();
    const float dpi = director ? director->getDpi() : 0;
    return dpi > 0 ? points * director->getScale() / dpi : points;
}

bool CircleList::onTouchBegan(eng::Vec2 world) {
    if (!touchInside(world)) return false;
    touchPoint_ = convertToNodeSpace(world);
    moved_ = false;
    dragging_ = true;
    // Clearing the speed makes a plain tap on a gliding wheel stop it.
    glide_ = {};
    return isVisibleInHierarchy();
}

void CircleList::onTouchMoved(eng::Vec2 world) {
    if (!dragging_) return;
    const eng::Vec2 point = convertToNodeSpace(world);
    const float rawDy = point.y - touchPoint_.y;
    // Small movements add up: the touch point stays until one is long enough.
    if (moved_ && inches(std::abs(rawDy)) < kMinMoveInches) return;
    const bool first = !moved_;
    moved_ = true;
    touchPoint_ = point;
    // Leaving the wheel ends the drag; with moved_ cleared, the release then settles instead of
    // gliding.
    if (!touchInside(world)) {
        dragging_ = moved_ = false;
        glide_ = {};
        return;
    }
    // The first move only sets a new reference point, so the wheel does not jump by the distance
    // covered before it.
    if (first) return;
    const float dy = rawDy * kDragScale;
    moveBy(dy);
    glide_ = {0, dy};
}

void CircleList::onTouchEnded() {
    const bool glide = moved_;
    // dragging_ has to be false before the glide starts, because glideStep cancels itself while it
    // is set.
    moved_ = dragging_ = false;
    if (glide) {
        startGlide();
    } else {
        settle();
    }
}

void CircleList::onTouchCancelled() {
    moved_ = dragging_ = false;
    settle();
}
