#include "lobby/views/panel/shop/ShopItem.h"

#include "common/config/ResConfig.h"
#include "core/manager/ResManager.h"
#include "engine/draw/Sprite.h"
#include "lobby/controller/ShopController.h"
#include "lobby/model/ShopData.h"
#include "lobby/views/panel/bag/BagViewUtils.h"

ShopItem::ShopItem(const ShopData& goods) : BaseNode("ShopItem", LAYOUT_PATH), shopId_(goods.getShopId()) {
    eng::Node* root = layout();
    if (!root) return;
    BagViewUtils::setText(root, "btn/txt", goods.getPriceDesc());
    BagViewUtils::onClick(root, "btn", [this] {
        ShopController& shop = ShopController::getInstance();
        shop.sendBuyShop(shop.getShop(shopId_));
    });
    BagViewUtils::show(root, "first", goods.isShowReward());
    BagViewUtils::setText(root, "first/txt", goods.getRewardInfo());
    BagViewUtils::setText(root, "name", goods.getName());
    BagViewUtils::show(root, "hot", goods.isHotSale());
    eng::Node* placeholder = root->getChildByName("icon");
    const std::string address = goods.getImageUrl();
    if (!placeholder || address.empty()) return;
    placeholder->setVisible(false);
    ResManager::SpriteOptions options;
    options.placeholder = std::string(ResConfig::COMMON_ITEM_PATH) + "item_default.png";
    auto picture = ResManager::getInstance().loadSprite(address, options);
    picture->setPosition(placeholder->getPosition());
    root->addChild(std::move(picture), placeholder->getLocalZOrder(), "picture");
}
