#pragma once

#include <functional>

namespace eng {
class Node;
class Sprite;
}  // namespace eng
class ActivityData;

// An activity's picture placed in the middle of its holder, tappable without the press tint,
// with no placeholder while it downloads.
class ActivityPicture {
public:
    // `onSized` runs once the picture has its size (at once for a packaged picture, after the
    // download for a web one). Nothing is placed for an activity without a picture.
    static eng::Sprite* place(eng::Node& holder, const ActivityData& activity, std::function<void()> onTap,
                              std::function<void(eng::Sprite&)> onSized = {});
};
