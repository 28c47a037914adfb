/*
 * Makes a page of fixed size and centres the picture in it.
 */
#include "match/views/panel/timer/TimerSignupADPageItem.h"

#include "core/manager/ResManager.h"
#include "engine/draw/Sprite.h"

TimerSignupADPageItem::TimerSignupADPageItem(const std::string& url) {
    setContentSize({WIDTH, HEIGHT});
    // An empty url still gives a full-size page, just without a picture child.
    if (url.empty()) return;
    ResManager::SpriteOptions options;
    options.size = eng::Size{WIDTH, HEIGHT};
    std::unique_ptr<eng::Sprite> picture = ResManager::getInstance().loadSprite(url, std::move(options));
    picture->setPosition(WIDTH / 2, HEIGHT / 2);
    addChild(std::move(picture), 0, "picture");
}
