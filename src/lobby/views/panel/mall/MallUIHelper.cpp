/*
 * Fills nodes that the mall's layouts own with pictures, prices and item rows. Pictures go through
 * picture, which loads by address and fits the result, then addCentred, which hangs it in the
 * middle of the node under a fixed name. Badges and prices also store a signature string on the
 * child they make, and drawnAlready compares it on the next call, so an unchanged redraw ends
 * early. A price first turns its style number into a PriceStyle, then builds its parts, measures
 * them and places them around the node's origin.
 */
#include "lobby/views/panel/mall/MallUIHelper.h"

#include <algorithm>
#include <any>
#include <memory>
#include <string>

#include "common/config/ResConfig.h"
#include "common/controller/ItemController.h"
#include "common/views/DisplayUtils.h"
#include "core/manager/ResManager.h"
#include "core/view/ListItemExtend.h"
#include "engine/core/Director.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/ListView.h"
#include "lobby/config/LobbyResConfig.h"
#include "lobby/controller/MallController.h"
#include "lobby/model/MallData.h"
#include "lobby/model/MallItemData.h"
#include "lobby/views/panel/mall/MallPropItem.h"

namespace MallUIHelper {

namespace {

// How one price style draws.
struct PriceStyle {
    float icon = 50;
    // Stands between icon and price, and again between price and struck cost when they share one
    // row.
    float gap = 0;
    int priceFont = 24;
    int struckFont = 20;
    eng::Color3B priceColour{104, 56, 21};
    eng::Color3B struckColour{104, 56, 21};
    // 153 of 255 is 60 percent; the styles that use 128 show the struck cost at about half
    // strength.
    uint8_t struckOpacity = 153;
    bool showsStruck = true;
    // Puts the struck cost above the price instead of to its right.
    bool stacked = false;
};

constexpr eng::Color3B kBrown{104, 56, 21};
constexpr eng::Color3B kButtonBrown{142, 82, 41};
constexpr eng::Color3B kDeskGrey{64, 73, 81};
constexpr float kStrikeMinWidth = 30;

// A number that PriceType doesn't define, such as 2, draws with the field defaults of PriceStyle.
// The short lists below leave out trailing fields, so those keep their defaults too: a struck cost
// that is shown, and one row.
PriceStyle styleOf(int style) {
    using P = PriceType;
    switch (style) {
        case P::ONE_NORMAL:
            return {50, 5, 26, 22, kBrown, kBrown, 128};
        case P::TWO_NORMAL:
            return {50, 5, 26, 22, kBrown, kBrown, 128, false};
        case P::ONE_HOT:
            // The one stacked style: its last value sets the price under the struck cost, which
            // keeps the block narrow.
            return {35, 0, 22, 18, kBrown, kBrown, 153, true, true};
        case P::TWO_HOT:
            return {35, 0, 22, 18, kBrown, kBrown, 153, false};
        case P::ONE_BUY:
            return {50, 5, 28, 26, kButtonBrown, kButtonBrown, 153};
        case P::TWO_BUY:
            return {50, 5, 28, 26, kButtonBrown, kButtonBrown, 153, false};
        case P::ONE_RCM:
            return {40, 0, 24, 20, kBrown, kBrown, 153};
        case P::TWO_RCM:
            return {40, 0, 24, 20, kBrown, kBrown, 153, false};
        case P::ONE_BIG:
            return {60, 5, 30, 24, kButtonBrown, kButtonBrown, 153};
        case P::TWO_BIG:
            return {60, 5, 30, 24, kButtonBrown, kButtonBrown, 153, false};
        case P::DESK:
            // Here the two colours differ: the price is grey and the struck cost brown.
            return {50, 5, 26, 22, kDeskGrey, kBrown, 128};
        default:
            return {};
    }
}

std::unique_ptr<eng::Label> boldText(const std::string& text, int size, eng::Color3B colour) {
    auto label =
        eng::Label::createWithSystemFont(*eng::Director::getInstance(), text, LobbyResConfig::LOBBY_BOLD_FONT, size);
    label->setColor(colour);
    return label;
}

// Scales a picture to the size's width, or, when it is taller than wide, to its height.
void fit(eng::Sprite& sprite, const eng::Size& size) {
    const eng::Size own = sprite.getContentSize();
    // A picture without a size yet keeps its scale, which also avoids a division by zero.
    if (own.width <= 0 || own.height <= 0) return;
    // One factor serves both axes, so the picture keeps its proportions. In a 150 x 150 box a 200
    // x 100 picture is scaled by 150 / 200 = 0.75 to 150 x 75.
    sprite.setScale(own.height > own.width ? size.height / own.height : size.width / own.width);
}

// A picture by address: a web picture (downloaded once and kept) or a packaged one, shown
// `placeholder` until a web picture arrives (none: nothing), fitted each time it is set.
std::unique_ptr<eng::Sprite> picture(const std::string& address, const std::string& placeholder,
                                     std::optional<eng::Size> size) {
    ResManager::SpriteOptions options;
    options.placeholder = placeholder;
    options.noPlaceholder = placeholder.empty();
    // The size is captured by value because a web picture can arrive after this function has
    // returned. Without a size the picture keeps its own.
    if (size) options.callback = [fitTo = *size](eng::Sprite& sprite) { fit(sprite, fitTo); };
    return ResManager::getInstance().loadSprite(address, options);
}

// The position is half the node's content size, so the node needs its final size before this call;
// a later resize doesn't move the child.
void addCentred(eng::Node& node, std::unique_ptr<eng::Node> child, const char* name) {
    const eng::Size box = node.getContentSize();
    child->setPosition(box.width / 2, box.height / 2);
    node.addChild(std::move(child), 0, name);
}

// What a drawing function drew is kept on the child it made: a redraw of the same picture or
// price (the goods updated, its price not) keeps what is there instead of building it again.
bool drawnAlready(const eng::Node& node, const char* child, const std::string& signature) {
    const eng::Node* drawn = node.getChildByName(child);
    // The pointer form of any_cast gives null for user data that is empty or of another type, so
    // such a child counts as not drawn and is rebuilt.
    const auto* kept = drawn ? std::any_cast<std::string>(&drawn->getUserData()) : nullptr;
    return kept && *kept == signature;
}

// The label and corner places show an activity's picture; nothing while there is none.
void showBadge(eng::Node* node, const std::optional<std::string>& address, std::optional<eng::Size> size) {
    if (!node) return;
    const std::string fit = size ? std::to_string(size->width) + "x" + std::to_string(size->height) : std::string();
    // The size is part of the signature, so the same picture asked for in another size is drawn
    // anew.
    const std::string signature = address.value_or("") + "|" + fit;
    if (drawnAlready(*node, "badge", signature)) return;
    // This comes before the address check, so a badge whose activity has ended is removed even
    // though nothing replaces it.
    node->removeAllChildren();
    if (!address || address->empty()) return;
    // Lets a colour set on the node, such as a grey tint, reach the picture under it.
    node->setCascadeColorEnabled(true);
    std::unique_ptr<eng::Sprite> badge = picture(*address, {}, size);
    badge->setUserData(signature);
    addCentred(*node, std::move(badge), "badge");
}

// Money is counted in fen and has no item picture of its own: it reads as "￥ " and yuan, as
// the pack panel and the pay dialog show it, instead of fen beside an empty icon box.
bool isMoney(const MallItemData& cost) {
    return cost.getItemId() == ItemController::RMB_ID;
}

// Takes the amount apart from the cost so that one record can be written with both its current and
// its undiscounted total.
std::string amountText(const MallItemData& cost, int64_t amount) {
    return isMoney(cost) ? "￥ " + MallData::yuanText(amount) : std::to_string(amount);
}

}  // namespace

void processMallIcon(eng::Node* node, const MallData* goods, std::optional<eng::Size> size, bool monthCard) {
    if (!node || !goods) return;
    node->setCascadeColorEnabled(true);
    if (monthCard && goods->isExsitInRegion(MallController::MallRegion::MONTHCARD)) {
        addCentred(*node, DisplayUtils::getItemIcon(goods->getFirstGainItemId(), size), "goods");
        return;
    }
    const std::string fallback = std::string(ResConfig::COMMON_ITEM_PATH) + "item_default.png";
    const std::string address = goods->getImageUrl();
    std::unique_ptr<eng::Sprite> sprite;
    if (address.empty()) {
        // A goods without a picture of its own shows the default one, as one whose web
        // picture never came.
        sprite = picture(fallback, {}, size);
    } else {
        // A web picture shows the default until it arrives, and for good when it never does or
        // its address is refused.
        const bool fromWeb = ResManager::isNetRes(address) || ResManager::isRefusedAddress(address);
        sprite = picture(address, fromWeb ? fallback : std::string(), size);
    }
    addCentred(*node, std::move(sprite), "goods");
}

void processMallLabel(eng::Node* node, const MallData* goods, std::optional<eng::Size> size) {
    if (goods) showBadge(node, goods->getLabel(), size);
}

void processMallCorner(eng::Node* node, const MallData* goods, std::optional<eng::Size> size) {
    if (goods) showBadge(node, goods->getCornerIcon(), size);
}

void processPrice(eng::Node* node, const MallItemData* cost, int style, int count) {
    if (!node || !cost) return;
    const PriceStyle s = styleOf(style);
    // Both must agree: a TWO_ style hides the struck cost even during a discount.
    const bool showsStruck = s.showsStruck && cost->isHasDiscount();
    // Widened to 64 bits before multiplying, so a large cost times a large count doesn't overflow
    // an int.
    const int64_t current = static_cast<int64_t>(cost->getCostNum()) * count;
    const int64_t undiscounted = static_cast<int64_t>(cost->getNum()) * count;
    // Holds whatever changes the drawing. With style 1, a current cost of 90, an undiscounted 100
    // and a count of 10, the item id is followed by "|1|900|1000"; once the discount ends the last
    // part is empty, which forces a redraw.
    const std::string signature = std::to_string(cost->getItemId()) + "|" + std::to_string(style) + "|" +
                                  std::to_string(current) + "|" +
                                  (showsStruck ? std::to_string(undiscounted) : std::string());
    if (drawnAlready(*node, "price", signature)) return;
    node->removeAllChildren();
    std::unique_ptr<eng::Sprite> icon;
    if (!isMoney(*cost)) icon = DisplayUtils::getItemIcon(cost->getItemId(), eng::Size{s.icon, s.icon});
    auto price = boldText(amountText(*cost, current), s.priceFont, s.priceColour);
    // Kept on the price because that child exists in every drawing, while the icon and the struck
    // cost may be absent.
    price->setUserData(signature);
    const float iconWidth = icon ? s.icon : 0;
    // Without an icon its gap goes too, or a money price would sit off centre.
    const float gap = icon ? s.gap : 0;
    const float priceWidth = price->getContentSize().width;
    const float priceHeight = price->getContentSize().height;

    std::unique_ptr<eng::Label> struck;
    if (showsStruck) {
        struck = boldText(amountText(*cost, undiscounted), s.struckFont, s.struckColour);
        struck->setOpacity(s.struckOpacity);
        // The strike picture is a child of the label and fades with it through this.
        struck->setCascadeOpacityEnabled(true);
        auto strike = ResManager::getInstance().loadSprite(std::string(LobbyResConfig::LOBBY_MALL_PATH) + "21.png");
        const float ownWidth = strike->getContentSize().width;
        // A very short number still gets a visible line: text 18 wide is crossed by one 30 wide, 6
        // past each end.
        const float width = std::max(struck->getContentSize().width, kStrikeMinWidth);
        if (ownWidth > 0) strike->setScaleX(width / ownWidth);
        const eng::Size box = struck->getContentSize();
        strike->setPosition(box.width / 2, box.height / 2);
        struck->addChild(std::move(strike), 1, "strike");
    }
    const float struckWidth = struck ? struck->getContentSize().width : 0;

    float x = 0;
    if (struck && s.stacked) {
        // The wider of the two texts sets the column, and both are centred in it. With a 35 icon,
        // no gap and texts 60 and 40 wide, x is -47.5 and both texts are centred at 17.5.
        const float column = std::max(priceWidth, struckWidth);
        x = -(iconWidth + gap + column) / 2;
        price->setPosition(x + iconWidth + gap + column / 2, -priceHeight / 2);
        struck->setPosition(x + iconWidth + gap + column / 2, priceHeight / 2);
    } else {
        // The second gap is the style's own, so a money price still stands apart from its struck
        // cost. With icon 50, gap 5 and texts 60 and 40 wide the total is 160: x is -80, the icon
        // is centred at -55, the price at 5 and the struck cost at 60.
        const float total = iconWidth + gap + priceWidth + (struck ? s.gap + struckWidth : 0);
        x = -total / 2;
        price->setPosition(x + iconWidth + gap + priceWidth / 2, 0);
        if (struck) struck->setPosition(x + iconWidth + gap + priceWidth + s.gap + struckWidth / 2, 0);
    }
    // The parts are handed to the node last, because each pointer is empty after its move and the
    // layout above still needs them.
    if (icon) {
        icon->setPosition(x + iconWidth / 2, 0);
        node->addChild(std::move(icon), 0, "icon");
    }
    node->addChild(std::move(price), 0, "price");
    if (struck) node->addChild(std::move(struck), 0, "struck");
}

void processPropList(eng::ListView* list, const std::vector<MallItemData>& items, int kind) {
    if (!list) return;
    // The rows are rebuilt on each call, with no signature check as for prices; an empty vector
    // leaves an empty list.
    list->removeAllItems();
    for (const MallItemData& item : items) {
        auto row = std::make_unique<MallPropItem>(item, kind);
        ListItemExtend::extend(*row, ListItemExtend::HORIZONTAL);
        list->pushBackCustomItem(std::move(row));
    }
}

}  // namespace MallUIHelper
