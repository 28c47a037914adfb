/*
 * Fills the purchase dialog from the club, goods and item configuration it is opened with, and
 * runs the chain that starts with the buy button. onLoad writes the club's present card and hooks
 * the buttons, while fillGoods shows the first gained item and the first cost of the goods.
 * purchase sends the order as an event with a callback token; on delivery equipBought asks for the
 * user's cards, cardToEquip picks one, and the month-card controller puts it on the club. The
 * steps after the order run in callbacks, so they hold a node reference and check it before
 * touching the panel.
 */
#include "club/views/panels/ClubRecommendEquipMonthCardPanel.h"

#include "club/ClubLocalize.h"
#include "club/config/ClubConsts.h"
#include "club/controller/ClubLobbyController.h"
#include "club/controller/ClubMonthCardController.h"
#include "club/message/ClubItemConf.h"
#include "club/views/ClubViewKit.h"
#include "club/views/panels/month_card/ClubMonthCardLook.h"
#include "core/event/EventCallbacks.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/draw/Label.h"
#include "names/LobbyEventConfig.h"
#include "record/Record.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = ClubRecommendEquipMonthCardPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

void setText(eng::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<eng::Label*>(node)) label->setString(text);
}

// The fallback is a static null, so the returned reference stays valid after the call. Callers
// tell a missing entry by is_object(), or read a field of it and get no id.
const Json& firstOf(const Json& goods, const char* list) {
    static const Json none;
    const Json& items = Record::list(goods, list);
    return items.empty() ? none : items[0];
}

}  // namespace

ClubRecommendEquipMonthCardPanel::ClubRecommendEquipMonthCardPanel(const Json& params)
    : BasePanel("ClubRecommendEquipMonthCardPanel", options()),
      club_(Record::asObject(Record::field(params, "club"))),
      goodsInfo_(Record::field(params, "goodsInfo")),
      itemConf_(Record::asObject(Record::field(params, "itemConf"))) {}

void ClubRecommendEquipMonthCardPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(
        MODULE_PATH, [](const Json& params) { return std::make_unique<ClubRecommendEquipMonthCardPanel>(params); });
}

void ClubRecommendEquipMonthCardPanel::onLoad() {
    eng::Node* node = clubGetChildByRoute(layout(), "node");
    if (!node) return;
    ClubLocalize::formatLabels(*node);
    const Json& card = Record::field(club_, "monthCard");
    // The item name is appended after format() has run, so alias placeholders are replaced in the
    // fixed text but not in the name.
    setText(node->getChildByName("name"),
            card.is_object()
                ? ClubLocalize::format("您的${clubAlias}当前装备${monthCardAlias}: ") + Record::text(card, "itemName")
                : ClubLocalize::format("未装备任何${monthCardAlias}"));
    fillGoods();
    if (eng::Node* b = node->getChildByName("btnCancel")) NodeEx::addNodeClick(*b, [this] { destroy(); });
    if (eng::Node* b = node->getChildByName("btnPurchaseOther")) {
        NodeEx::addNodeClick(*b, [this] {
            ClubLobbyController::getInstance().showPurchaseMonthCards();
            destroy();
        });
    }
    if (eng::Node* b = node->getChildByName("btnPurchase")) NodeEx::addNodeClick(*b, [this] { purchase(); });
}

void ClubRecommendEquipMonthCardPanel::fillGoods() {
    eng::Node* tile = clubGetChildByRoute(layout(), "node.node");
    if (!tile) return;
    eng::Node* icon = tile->getChildByName("icon");
    eng::Node* vb = clubGetChildByRoute(tile, "node.vb");
    eng::Node* name = tile->getChildByName("name");
    eng::Node* cost = clubGetChildByRoute(tile, "node.cost");
    // Without goods the tile stays in place with both pictures hidden and the same notice as name
    // and price. The row is still placed, because the notice has its own width.
    if (!goodsInfo_.is_object()) {
        if (icon) icon->setVisible(false);
        if (vb) vb->setVisible(false);
        setText(name, "无商品配置");
        setText(cost, "无商品配置");
        placePrice();
        return;
    }
    const Json& gain = firstOf(goodsInfo_, "gainItem");
    if (!gain.is_object()) {
        if (icon) icon->setVisible(false);
        setText(name, "无兑换配置");
        setText(cost, "0");
    } else {
        const Json itemId = Record::field(gain, "itemId");
        ClubMonthCardLook::showImage(icon, itemId);
        // itemConf_ is looked up by the id in its asId form. An item without an entry keeps its
        // picture and gets a notice as its name.
        const Json& conf = Record::field(itemConf_, Record::asId(itemId));
        setText(name, conf.is_object() ? Record::text(conf, "name") : "无道具配置");
    }
    const Json& price = firstOf(goodsInfo_, "costItem");
    if (!price.is_object()) {
        setText(cost, "无消耗配置");
    } else if (Record::toInt64(Record::field(price, "itemId")) == clubConsts::VB_ID) {
        setText(cost, Record::id(price, "num"));
    } else {
        setText(cost, "非V币商品");
    }
    // Has to follow the texts above, since the row is centred by the width of the finished price
    // label.
    placePrice();
}

// Centres icon and price as one block. With a tile 300 wide and a label 52 wide, the block is 48 +
// 52 = 100 and the row goes to 150 - 4 - 50 = 96. A longer price moves the row further left.
void ClubRecommendEquipMonthCardPanel::placePrice() {
    eng::Node* tile = clubGetChildByRoute(layout(), "node.node");
    eng::Node* row = clubGetChildByRoute(tile, "node");
    eng::Node* cost = clubGetChildByRoute(row, "cost");
    if (!tile || !row || !cost) return;
    const float width = PRICE_GAP + cost->getContentSize().width;
    row->setPositionX(tile->getContentSize().width / 2 - PRICE_SHIFT - width / 2);
}

void ClubRecommendEquipMonthCardPanel::purchase() {
    if (!goodsInfo_.is_object()) {
        // Nothing to buy: the mall ignores an order without its goods.
        EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_BUY_GOODS, Json::object());
        return;
    }
    // An event carries Json, so the callback is stashed and travels as a number. If the panel has
    // gone by the time of delivery, the reference is null and nothing is equipped.
    const int64_t token = EventCallbacks::getInstance().stash([self = getRef()](const Json&) {
        if (auto* panel = static_cast<ClubRecommendEquipMonthCardPanel*>(self.get())) panel->equipBought();
    });
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_BUY_GOODS,
                              Json{{"goodsInfo", goodsInfo_}, {"callback", token}});
}

Json ClubRecommendEquipMonthCardPanel::cardToEquip(const Json& cards, const Json& goodsInfo) {
    if (!cards.is_array() || cards.empty()) return nullptr;
    const auto bought = Record::toInt64(Record::field(firstOf(goodsInfo, "gainItem"), "itemId"));
    for (const Json& card : cards) {
        // The mark for a new card may be true or 1. For bought item 9 and cards 7 (new), 9 (used),
        // 9 (new), the third is returned; for bought item 8 none matches and the first card is. A
        // bought id of 0 means the goods name no item and matches nothing.
        if (bought && Record::toInt64(Record::field(card, "itemId")) == bought &&
            (Record::field(card, "isNew") == Json(true) || Record::asInt(Record::field(card, "isNew")) == 1))
            return card;
    }
    return cards[0];
}

void ClubRecommendEquipMonthCardPanel::equipBought() {
    // Goods and club id are copied into the closure, so once the cards are requested the equip
    // goes through even if the panel closes meanwhile. The reference serves just to close the
    // panel at the end.
    clubGetUserMonthCards(
        [self = getRef(), goods = goodsInfo_, clubId = Record::field(club_, "clubId")](const Json& cards) {
            const Json card = cardToEquip(cards, goods);
            if (card.is_null()) {
                if (auto* panel = static_cast<ClubRecommendEquipMonthCardPanel*>(self.get())) panel->destroy();
                return;
            }
            ClubMonthCardController::getInstance().useMonthCard(
                Json{{"itemId", Record::field(card, "itemId")},
                     {"userGoodsId", Record::field(card, "userGoodsId")},
                     {"clubId", clubId}},
                [self](const Json&) {
                    if (auto* panel = static_cast<ClubRecommendEquipMonthCardPanel*>(self.get())) panel->destroy();
                });
        });
}
