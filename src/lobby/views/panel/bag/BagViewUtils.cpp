/*
 * Gives the bag views null-tolerant access to layout nodes and turns records into id pairs and
 * back. The node helpers share one path lookup, so a null root or an unknown path ends quietly
 * there. Views keep the pair from argsOf and call itemOf at each use, which yields null after the
 * record has gone.
 */
#include "lobby/views/panel/bag/BagViewUtils.h"

#include <algorithm>
#include <cmath>

#include "common/controller/ItemController.h"
#include "common/model/ItemData.h"
#include "common/views/DisplayUtils.h"
#include "core/ext/NodeEx.h"
#include "core/util/StringUtil.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "record/Record.h"

namespace {

eng::Node* find(eng::Node* root, const std::string& path) {
    return root ? root->getChildByPath(path) : nullptr;
}

}  // namespace

eng::Label* BagViewUtils::label(eng::Node* root, const std::string& path) {
    // A node that exists but is no label also gives nullptr.
    return dynamic_cast<eng::Label*>(find(root, path));
}

void BagViewUtils::setText(eng::Node* root, const std::string& path, const std::string& text) {
    if (eng::Label* found = label(root, path)) found->setString(text);
}

void BagViewUtils::show(eng::Node* root, const std::string& path, bool visible) {
    if (eng::Node* node = find(root, path)) node->setVisible(visible);
}

bool BagViewUtils::isShown(eng::Node* root, const std::string& path) {
    eng::Node* node = find(root, path);
    return node && node->isVisible();
}

void BagViewUtils::onClick(eng::Node* root, const std::string& path, std::function<void()> callback, bool noTint,
                           bool noSound) {
    if (eng::Node* node = find(root, path)) NodeEx::addNodeClick(*node, std::move(callback), noTint, noSound);
}

void BagViewUtils::setIcon(eng::Node* root, const std::string& holder, int itemId, float size) {
    eng::Node* node = find(root, holder);
    if (!node) return;
    node->removeAllChildren();
    std::unique_ptr<eng::Sprite> icon = DisplayUtils::getItemIcon(itemId, eng::Size{size, size});
    // Half the holder's size is its middle: a holder of 160 by 160 puts the icon at (80, 80).
    icon->setPosition(node->getContentSize().width / 2, node->getContentSize().height / 2);
    node->addChild(std::move(icon), 0, "itemIcon");
}

ItemData* BagViewUtils::itemOf(const Json& args) {
    const int64_t itemId = Record::int64(args, "itemId", -1);
    if (itemId < 0) return nullptr;
    ItemData* primary = ItemController::getInstance().getItemData(static_cast<int>(itemId));
    if (!primary) return nullptr;
    const int64_t goodsId = Record::int64(args, "userGoodsId", -1);
    // Without a userGoodsId the primary answers for the kind. With one, the primary is tried
    // first, then its instances: if the primary has goods id 30, a key with 31 is looked for in
    // getMultiItems().
    if (goodsId < 0 || primary->getGoodsID() == goodsId) return primary;
    for (const auto& instance : primary->getMultiItems()) {
        if (instance->getGoodsID() == goodsId) return instance.get();
    }
    // An instance that is gone yields nullptr, not the primary, so a view never switches to
    // another instance unnoticed.
    return nullptr;
}

Json BagViewUtils::argsOf(const ItemData& item) {
    return {{"itemId", item.getItemId()}, {"userGoodsId", item.getGoodsID()}};
}

std::optional<int64_t> BagViewUtils::wholeAmount(const std::string& text) {
    const std::optional<double> value = StringUtil::toNumber(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    // Far beyond any amount held; keeps the conversion defined.
    constexpr double kLimit = 1e15;
    // Floor rounds towards minus infinity: 2.7 gives 2 and -2.7 gives -3. The clamp turns 1e20
    // into 1e15, which fits int64_t; infinities and NaN were rejected above.
    return static_cast<int64_t>(std::floor(std::clamp(*value, -kLimit, kLimit)));
}
