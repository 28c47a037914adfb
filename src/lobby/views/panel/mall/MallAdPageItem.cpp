/*
 * Builds a fixed-size carousel page from a new MallAdData made of the ad's server data. Taps pass
 * the controller a pointer to that member, which is valid as long as the page lives.
 */
#include "lobby/views/panel/mall/MallAdPageItem.h"

#include "core/ext/NodeEx.h"
#include "core/manager/ResManager.h"
#include "engine/draw/Sprite.h"
#include "lobby/controller/MallController.h"

MallAdPageItem::MallAdPageItem(const MallAdData& ad) : BaseNode("MallAdPageItem"), ad_(ad.serverData()) {
    setAnchorPoint({0, 0});
    setContentSize({WIDTH, HEIGHT});
    const std::string image = ad_.getAdImgUrl();
    if (!image.empty()) {
        ResManager::SpriteOptions options;
        options.noPlaceholder = true;
        auto picture = ResManager::getInstance().loadSprite(image, options);
        // The centre of the 812 by 278 page, (406, 139).
        picture->setPosition(WIDTH / 2, HEIGHT / 2);
        addChild(std::move(picture), 0, "picture");
    }
    // A page without a picture still takes taps: what a bad ad does is the controller's.
    NodeEx::addNodeClick(
        *this, [this] { MallController::getInstance().jumpToAdsTarget(&ad_); }, true);
}
