#include "club/views/components/ClubScrollViewDragLoadComponent.h"

#include <optional>

#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"

namespace {

using Direction = ClubScrollViewDragLoadComponent::LOAD_DIRECTION;

struct Pull {
    Direction end;
    eng::Vec2 restore;  // where the content goes back to
};

// The end pulled past the threshold, if any. Offsets follow the content-offset convention:
// the content's lower-left corner relative to the view's, `min` = view size - content size.
std::optional<Pull> pulledEnd(const eng::ScrollView& view, Direction direction, float threshold) {
    const eng::Vec2 offset = view.getContentOffset();
    const eng::Vec2 min = view.minContainerOffset();
    if (view.getDirection() == eng::ScrollView::Direction::HORIZONTAL) {
        if (direction != Direction::RIGHT) return std::nullopt;
        const bool fits = min.x >= 0;  // the content is not wider than the view
        const float past = fits ? offset.x : offset.x - min.x;
        if (past < -threshold) return Pull{Direction::RIGHT, fits ? eng::Vec2{0, 0} : min};
        return std::nullopt;
    }
    const bool fits = min.y >= 0;  // the content is not taller than the view
    if (direction == Direction::BOTTOM || direction == Direction::TOP_AND_BOTTOM) {
        if (fits ? offset.y > min.y + threshold : offset.y > threshold) {
            return Pull{Direction::BOTTOM, fits ? min : eng::Vec2{0, 0}};
        }
    }
    if (direction == Direction::TOP || direction == Direction::TOP_AND_BOTTOM) {
        if (offset.y < min.y - threshold) return Pull{Direction::TOP, min};
    }
    return std::nullopt;
}

}  // namespace

ClubScrollViewDragLoadComponent::ClubScrollViewDragLoadComponent(eng::Node& view, LOAD_DIRECTION direction,
                                                                 Listener listener)
    : view_(view), direction_(direction), listener_(std::move(listener)) {}

void ClubScrollViewDragLoadComponent::run(eng::Node& view, LOAD_DIRECTION direction, Listener listener) {
    ClubScrollViewDragLoadComponent(view, direction, std::move(listener)).start();
}

void ClubScrollViewDragLoadComponent::start() {
    auto* view = dynamic_cast<eng::ScrollView*>(&view_);
    if (!view || dynamic_cast<eng::ListView*>(view) || dynamic_cast<eng::PageView*>(view)) return;
    const bool sideways = direction_ == LOAD_DIRECTION::LEFT || direction_ == LOAD_DIRECTION::RIGHT;
    const float threshold = sideways ? HORIZONTAL_THRESHOLD : VERTICAL_THRESHOLD;
    view->addEventListener(
        [direction = direction_, threshold, listener = listener_](eng::ScrollView& v, eng::ScrollView::EventType type) {
            if (type != eng::ScrollView::EventType::SCROLLING || !v.isDragging()) return;
            const std::optional<Pull> pull = pulledEnd(v, direction, threshold);
            if (!pull) return;
            // Ending the drag makes this pull count once, however far the finger goes on.
            v.cancelDrag();
            v.setContentOffset(pull->restore);
            if (listener) listener(pull->end);
        });
}
