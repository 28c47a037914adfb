/*
 * Loads the picture an activity names, centres it in the holder and hands back a pointer to it.
 * The holder owns the sprite, so the pointer must not be deleted; it is null when the activity
 * names no picture.
 */
#include "lobby/views/panel/activity/ActivityPicture.h"

#include "core/ext/NodeEx.h"
#include "core/manager/ResManager.h"
#include "engine/draw/Sprite.h"
#include "lobby/model/ActivityData.h"

eng::Sprite* ActivityPicture::place(eng::Node& holder, const ActivityData& activity, std::function<void()> onTap,
                                    std::function<void(eng::Sprite&)> onSized) {
    const auto image = activity.getImageUrl();
    if (!image || image->empty()) return nullptr;
    ResManager::SpriteOptions options;
    options.noPlaceholder = true;
    // The loader calls back once at creation too, when a web picture has no size yet.
    options.callback = [onSized = std::move(onSized)](eng::Sprite& sprite) {
        const eng::Size size = sprite.getContentSize();
        // The call at creation can carry a zero size; dropping it lets `onSized` rely on both
        // sides being above zero.
        if (onSized && size.width > 0 && size.height > 0) onSized(sprite);
    };
    std::unique_ptr<eng::Sprite> picture = ResManager::getInstance().loadSprite(*image, std::move(options));
    picture->setPosition({holder.getContentSize().width / 2, holder.getContentSize().height / 2});
    eng::Sprite& placed = holder.addChild(std::move(picture));
    placed.setName("activityPicture");
    NodeEx::addNodeClick(placed, std::move(onTap), true);
    return &placed;
}
