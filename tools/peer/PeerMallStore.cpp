/*
 * Runs the peer's mall: catalogue lists, goods paid from the bag, and orders for real money that
 * wait for a payment. The dispatch by path is in request, under the lock. An item order or a shop
 * exchange is checked, paid and credited within that call, while a money order is only recorded
 * and is carried out later by settle or checkAppstorePay. The catalogue comes in with each call
 * and is not kept, so an order stores ids and its goods are looked up again at settlement. The
 * purchases in users_ are what limits are measured against.
 */
#include "peer/PeerMallStore.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace peer {

namespace {

using Json = nlohmann::json;

// The field of a record, null for a record that is no object or lacks it.
Json fieldOf(const Json& record, const char* key) {
    return record.is_object() ? record.value(key, Json()) : Json();
}

// Ids may come as strings or integers, so they are turned to text before comparing: 7001 and
// "7001" name the same goods. Other types give an empty text.
std::string idText(const Json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    return {};
}

// A string counts only when stoll uses all of it: "12" is 12, while "12x" and "" give nothing. A
// JSON number written as 3.0 gives nothing too.
std::optional<int64_t> wholeOf(const Json& v) {
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_string()) {
        try {
            size_t used = 0;
            const long long n = std::stoll(v.get<std::string>(), &used);
            if (used == v.get<std::string>().size()) return n;
        } catch (const std::exception&) {}
    }
    return std::nullopt;
}

// The fallback covers both a missing field and one that is not a whole number, so callers choose a
// value that can stand for "absent", often -1.
int64_t whole(const Json& record, const char* key, int64_t fallback) {
    if (!record.is_object() || !record.contains(key)) return fallback;
    return wholeOf(record[key]).value_or(fallback);
}

Json listOf(const Json& config, const char* key) {
    const Json v = config.is_object() ? config.value(key, Json::array()) : Json::array();
    return v.is_array() ? v : Json::array();
}

Json answer(int code, const std::string& message) {
    return Json{{"statusCode", 0}, {"codeMsgReply", {{"resultCode", code}, {"message", message}}}};
}

Json listReply(const char* key, Json list) {
    return Json{{"statusCode", 0}, {key, std::move(list)}};
}

// The goods' price option in that item, or null.
Json costOption(const Json& goods, int itemId) {
    for (const Json& c : listOf(goods, "costItem")) {
        if (whole(c, "itemId", -1) == itemId) return c;
    }
    return nullptr;
}

}  // namespace

bool PeerMallStore::handles(const std::string& path) {
    static const std::set<std::string> paths = {
        "mall.getRegionInfo", "mall.getGoodsList", "mall.getUserMallLimitInfo", "mall.getActivityInfo",
        "mall.getAds",        "mall.unifiedOrder", "mall.checkAppstorePay",     "mall.getMallList",
        "mall.purchaseItem",  "mall.getPayData"};
    return paths.count(path) > 0;
}

Json PeerMallStore::goodsOf(const Json& config, const std::string& mallId) {
    for (const Json& g : listOf(config, "goods")) {
        if (idText(fieldOf(g, "mallId")) == mallId) return g;
    }
    return nullptr;
}

Json PeerMallStore::activityOf(const Json& config, const std::string& mallId) {
    for (const Json& a : listOf(config, "activities")) {
        if (idText(fieldOf(a, "mallId")) == mallId) return a;
    }
    return nullptr;
}

Json PeerMallStore::shopOf(const Json& config, const std::string& mallId) {
    for (const Json& g : listOf(config, "shop")) {
        if (idText(fieldOf(g, "mallId")) == mallId) return g;
    }
    return nullptr;
}

size_t PeerMallStore::pendingOrders() const {
    std::lock_guard lock(mutex_);
    return orders_.size() + shopOrders_.size();
}

PeerMallStore::Outcome PeerMallStore::request(const std::string& guid, const std::string& path, const Json& request,
                                              const Json& config, const Json& bagSeed) {
    // Json::value throws on anything but an object, so a body of another type becomes an empty
    // object before the handlers read fields from it.
    const Json body = request.is_object() ? request : Json::object();
    const Buyer buyer{guid, bagSeed};
    // Held for the whole call. The handlers below take no lock, as one thread must not lock a
    // std::mutex twice.
    std::lock_guard lock(mutex_);
    User& u = users_[guid];
    if (path == "mall.getRegionInfo") return {0, listReply("regionInfo", listOf(config, "regions")), {}};
    if (path == "mall.getGoodsList") return {0, listReply("goodsList", listOf(config, "goods")), {}};
    if (path == "mall.getUserMallLimitInfo") return {0, listReply("limitInfo", limitInfo(u, config)), {}};
    if (path == "mall.getActivityInfo") return {0, listReply("activityInfo", activityInfo(u, config)), {}};
    if (path == "mall.getAds") return {0, listReply("ads", listOf(config, "ads")), {}};
    if (path == "mall.checkAppstorePay") return checkAppstorePay(buyer, body, config);
    if (path == "mall.getMallList") return {0, listReply("mallList", listOf(config, "shop")), {}};
    if (path == "mall.purchaseItem") return shopExchange(u, buyer, body, config);
    if (path == "mall.getPayData") return shopPayData(guid, body, config);
    // What is left is taken as an order without testing the path, so handles has to be asked
    // first. The pay item picks the kind: kRmbId makes a pending order, another item is paid from
    // the bag.
    if (whole(body, "payItemId", -1) == kRmbId) return moneyOrder(guid, body, config);
    return itemOrder(u, buyer, body, config);
}

Json PeerMallStore::limitInfo(const User& u, const Json& config) const {
    Json out = Json::array();
    for (Json limit : listOf(config, "limits")) {
        if (!limit.is_object()) continue;
        const auto it = u.bought.find(idText(limit.value("goodsId", Json())));
        limit["num"] = it == u.bought.end() ? 0 : it->second;
        out.push_back(std::move(limit));
    }
    return out;
}

Json PeerMallStore::activityInfo(const User& u, const Json& config) const {
    Json out = Json::array();
    for (Json activity : listOf(config, "activities")) {
        if (!activity.is_object()) continue;
        const auto it = u.bought.find(idText(activity.value("mallId", Json())));
        activity["curNum"] = whole(activity, "curNum", 0) + (it == u.bought.end() ? 0 : it->second);
        out.push_back(std::move(activity));
    }
    return out;
}

// Several limits can apply and the tightest wins: with totalLimit 10, dailyLimit 3 and 2 bought,
// the candidates are 8 and 1, so 1 is left. The result is negative when the catalogue allows less
// than was already bought, and itemOrder then refuses every count.
std::optional<int64_t> PeerMallStore::allowance(const User& u, const Json& goods, const Json& config) const {
    const std::string mallId = idText(goods.value("mallId", Json()));
    const auto it = u.bought.find(mallId);
    const int64_t bought = it == u.bought.end() ? 0 : it->second;
    std::optional<int64_t> most;
    auto lower = [&most](int64_t v) { most = most ? std::min(*most, v) : v; };
    for (const char* key : {"totalLimit", "dailyLimit"}) {
        // -1 marks a limit as absent; 0 is a real limit that allows nothing.
        if (const int64_t limit = whole(goods, key, -1); limit >= 0) lower(limit - bought);
    }
    for (const Json& limit : listOf(config, "limits")) {
        if (idText(fieldOf(limit, "goodsId")) == mallId) lower(whole(limit, "totalNum", 0) - bought);
    }
    const Json activity = activityOf(config, mallId);
    // totalNum 100, curNum 95 and 2 bought by this player leave 3.
    if (const int64_t total = whole(activity, "totalNum", -1); total >= 0)
        lower(total - whole(activity, "curNum", 0) - bought);
    return most;
}

// The discount is applied in whole hundredths and each piece is rounded up before multiplying: num
// 99 at 0.85 is 84.15, so 85 a piece and 255 for three.
int64_t PeerMallStore::priceOf(const Json& cost, const Json& activity, int64_t pieces) {
    const int64_t num = whole(cost, "num", 0);
    int hundredths = 100;
    if (activity.is_object()) {
        const Json d = fieldOf(activity, "discount");
        double factor = d.is_number() ? d.get<double>() : 1;
        if (d.is_string()) {
            try {
                factor = std::stod(d.get<std::string>());
            } catch (const std::exception&) {}
        }
        // lround matters because 0.29 * 100 is just under 29 in a double, and a plain cast would
        // give 28.
        if (factor > 0) hundredths = static_cast<int>(std::lround(factor * 100));
        // A discount that rounds to nothing, like 0.001, is ignored rather than making the goods
        // free.
        if (hundredths < 1) hundredths = 100;
    }
    return (num * hundredths + 99) / 100 * pieces;
}

// Looks, in catalogue order, at goods sold for money whose first gain is the wanted item. With
// packs of 100, 600 and 1000, a shortfall of 500 gives the 600 one and a shortfall of 5000 gives
// the last, 1000. Null when no pack gives the item.
Json PeerMallStore::recommendPack(const Json& config, int itemId, int64_t shortfall) {
    Json last;
    for (const Json& g : listOf(config, "goods")) {
        if (costOption(g, kRmbId).is_null()) continue;
        const Json gains = listOf(g, "gainItem");
        if (gains.empty() || whole(gains[0], "itemId", -1) != itemId) continue;
        if (whole(gains[0], "num", 0) >= shortfall) return g;
        last = g;
    }
    return last;
}

void PeerMallStore::credit(const Buyer& buyer, const Json& goods, int64_t pieces, Json& changed) {
    for (const Json& gain : listOf(goods, "gainItem")) {
        const int itemId = static_cast<int>(whole(gain, "itemId", -1));
        if (itemId < 0) continue;
        bag_.change(buyer.guid, itemId, whole(gain, "num", 0) * pieces, buyer.bagSeed);
        changed.push_back(bag_.record(buyer.guid, itemId, buyer.bagSeed));
    }
}

// Goods, pay item, count and limits are checked in that order before the bag is charged, so a
// refusal for one of them costs nothing. Payment comes before credit, so goods cannot be paid for
// with what they give.
PeerMallStore::Outcome PeerMallStore::itemOrder(User& u, const Buyer& buyer, const Json& body, const Json& config) {
    const std::string& guid = buyer.guid;
    const std::string mallId = idText(body.value("mallId", Json()));
    const Json goods = goodsOf(config, mallId);
    if (!goods.is_object()) return {0, answer(kRefused, "商品不存在"), {}};
    const int payItem = static_cast<int>(whole(body, "payItemId", -1));
    const Json cost = costOption(goods, payItem);
    if (cost.is_null()) return {0, answer(kRefused, "支付方式错误"), {}};
    const std::optional<int64_t> pieces = wholeOf(body.value("num", Json()));
    if (!pieces || *pieces < 1 || *pieces > 999) return {0, answer(kRefused, "购买数量错误"), {}};
    if (const std::optional<int64_t> most = allowance(u, goods, config); most && *pieces > *most)
        return {0, answer(kOverLimit, "超过限购数量"), {}};
    const Json activity = activityOf(config, mallId);
    const int64_t price = priceOf(cost, activity, *pieces);
    if (!bag_.take(guid, payItem, price, buyer.bagSeed)) {
        Json reply = answer(kLackOfCurrency, "货币不足");
        // The shortfall is what the bag lacks: a price of 80 with 30 held looks for a pack of at
        // least 50.
        const Json pack = recommendPack(config, payItem, price - bag_.count(guid, payItem, buyer.bagSeed));
        if (pack.is_object()) reply["recommendGoods"] = pack;
        return {0, std::move(reply), {}};
    }
    Json changed = Json::array({bag_.record(guid, payItem, buyer.bagSeed)});
    credit(buyer, goods, *pieces, changed);
    // Counted before the pushes are built, since limitInfo and activityInfo read this map.
    u.bought[mallId] += *pieces;
    Outcome o{0, answer(0, "购买成功"), {}};
    o.body["data"] = "";
    o.pushes.push_back({guid, "item.flushUserItems", {{"itemList", changed}}});
    o.pushes.push_back({guid, "mall.getUserMallLimitInfo", listReply("limitInfo", limitInfo(u, config))});
    if (activity.is_object())
        o.pushes.push_back({guid, "mall.getActivityInfo", listReply("activityInfo", activityInfo(u, config))});
    return o;
}

// The shape depends on the kind. For kinds other than 101 and 102 the order number sits inside
// orderStr, itself JSON text, and callers dump the whole once more, so a reader has to parse
// twice.
Json PeerMallStore::payDataFor(int kind, const std::string& orderNo, const std::string& mallId) {
    if (kind == 101)
        return Json{{"appid", "wx-stand-in"},  {"partnerid", "1900000109"}, {"prepayid", "wx" + orderNo},
                    {"package", "Sign=WXPay"}, {"noncestr", orderNo},       {"timestamp", "1700000000"},
                    {"sign", "stand-in"},      {"orderNo", orderNo}};
    if (kind == 102) return Json{{"orderString", "out_trade_no=" + orderNo}, {"orderNo", orderNo}};
    return Json{{"orderStr", Json{{"orderNo", orderNo}, {"productId", "goods." + mallId}}.dump()}};
}

// Only records the order; nothing reaches the bag until it is settled. The guid and ids are copied
// into it because it outlives the request.
PeerMallStore::Outcome PeerMallStore::moneyOrder(const std::string& guid, const Json& body, const Json& config) {
    const std::string mallId = idText(body.value("mallId", Json()));
    const Json goods = goodsOf(config, mallId);
    if (!goods.is_object() || costOption(goods, kRmbId).is_null()) return {0, answer(kRefused, "商品不存在"), {}};
    const std::optional<int64_t> kind = wholeOf(body.value("kind", Json()));
    if (!kind || *kind < 101 || *kind > 110) return {0, answer(kRefused, "支付方式错误"), {}};
    MoneyOrder order{guid, mallId, static_cast<int>(*kind), body.value("autoPayId", Json()),
                     whole(body, "autoPayNum", 1)};
    if (!order.autoPayId.is_null() && !goodsOf(config, idText(order.autoPayId)).is_object())
        return {0, answer(kRefused, "商品不存在"), {}};
    // Money orders and shop orders share one counter but differ in prefix, so a number is found in
    // only one of the two maps.
    const std::string orderNo = "M" + std::to_string(nextOrder_++);
    orders_[orderNo] = std::move(order);
    Outcome o{0, answer(0, "下单成功"), {}};
    o.body["data"] = payDataFor(static_cast<int>(*kind), orderNo, mallId).dump();
    return o;
}

PeerMallStore::Outcome PeerMallStore::checkAppstorePay(const Buyer& buyer, const Json& body, const Json& config) {
    const std::string& guid = buyer.guid;
    const std::string orderNo = idText(body.value("orderInfo", Json()));
    const auto it = orders_.find(orderNo);
    const Json receipt = body.value("receiptData", Json());
    // The order must exist, belong to the caller and be of kind 103 or above. Settling erases it,
    // so a receipt works once, and a second report gets the same refusal as an unknown order.
    const bool mine = it != orders_.end() && it->second.guid == guid && it->second.kind >= 103;
    if (!mine || !receipt.is_string() || receipt.get<std::string>() != receiptFor(orderNo))
        return {kRefused, {{"statusCode", kRefused}, {"msg", "凭证无效"}}, {}};
    // Calling settle here would lock mutex_ a second time; request already holds it.
    Outcome o = settleLocked(orderNo, config, buyer.bagSeed);
    o.body = {{"statusCode", 0}, {"msg", "支付成功"}};
    return o;
}

// Called from outside request, so it locks for itself. An order leaves its map when it is settled,
// so a repeated call finds nothing and returns nullopt.
std::optional<PeerMallStore::Outcome> PeerMallStore::settle(const std::string& orderNo, const Json& config,
                                                            const Json& bagSeed) {
    std::lock_guard lock(mutex_);
    if (shopOrders_.count(orderNo)) {
        Outcome o;
        settleShop(orderNo, config, bagSeed, o);
        return o;
    }
    if (!orders_.count(orderNo)) return std::nullopt;
    return settleLocked(orderNo, config, bagSeed);
}

// ---- the item shop

std::optional<Json> PeerMallStore::payShop(const Buyer& buyer, const Json& goods) {
    const int costItem = static_cast<int>(whole(goods, "costItemId", kRmbId));
    // Prices are hundredths of the cost item, rounded up to whole items.
    const int64_t price = (whole(goods, "price", 0) + 99) / 100;
    if (!bag_.take(buyer.guid, costItem, price, buyer.bagSeed)) return std::nullopt;
    Json changed = Json::array({bag_.record(buyer.guid, costItem, buyer.bagSeed)});
    const int gained = static_cast<int>(whole(goods, "itemId", -1));
    if (gained >= 0) {
        bag_.change(buyer.guid, gained, whole(goods, "itemNum", 0), buyer.bagSeed);
        changed.push_back(bag_.record(buyer.guid, gained, buyer.bagSeed));
    }
    return changed;
}

PeerMallStore::Outcome PeerMallStore::shopExchange(User& u, const Buyer& buyer, const Json& body, const Json& config) {
    const std::string mallId = idText(body.value("mallId", Json()));
    const Json goods = shopOf(config, mallId);
    auto message = [](const std::string& text) { return Json{{"codeMsgReply", {{"message", text}}}}; };
    if (!goods.is_object()) return {0, message("商品不存在"), {}};
    const int costItem = static_cast<int>(whole(goods, "costItemId", kRmbId));
    if (costItem == kRmbId) return {0, message("请选择支付方式"), {}};
    if (std::optional<Json> changed = payShop(buyer, goods)) {
        Outcome o{0, message("兑换成功"), {}};
        o.pushes.push_back({buyer.guid, "item.flushUserItems", {{"itemList", *changed}}});
        return o;
    }
    // Short: the first pack for money that gives the cost item.
    for (const Json& pack : listOf(config, "shop")) {
        if (whole(pack, "costItemId", kRmbId) != kRmbId || whole(pack, "itemId", -1) != costItem) continue;
        // Remembered so that the player's next shop order carries the exchange along; a later
        // short exchange replaces it.
        u.shortExchange = mallId;
        return {0, Json{{"recommendMallInfo", pack}}, {}};
    }
    return {0, message("货币不足"), {}};
}

PeerMallStore::Outcome PeerMallStore::shopPayData(const std::string& guid, const Json& body, const Json& config) {
    const std::string mallId = idText(body.value("mallId", Json()));
    const Json goods = shopOf(config, mallId);
    const std::optional<int64_t> kind = wholeOf(body.value("kind", Json()));
    if (!goods.is_object() || whole(goods, "costItemId", kRmbId) != kRmbId || !kind || (*kind != 101 && *kind != 102))
        return {0, Json::object(), {}};
    User& u = users_[guid];
    const std::string orderNo = "S" + std::to_string(nextOrder_++);
    // The waiting exchange is copied into the order before it is cleared, so it rides on one order
    // only.
    shopOrders_[orderNo] = {guid, mallId, u.shortExchange};
    u.shortExchange.clear();
    return {0, Json{{"data", payDataFor(static_cast<int>(*kind), orderNo, mallId).dump()}}, {}};
}

void PeerMallStore::settleShop(const std::string& orderNo, const Json& config, const Json& bagSeed, Outcome& o) {
    // Copied because erase destroys the stored order, which goes first so that it cannot be
    // settled again.
    const ShopOrder order = shopOrders_.at(orderNo);
    shopOrders_.erase(orderNo);
    const Buyer buyer{order.guid, bagSeed};
    const Json pack = shopOf(config, order.mallId);
    const int gained = static_cast<int>(whole(pack, "itemId", -1));
    Json changed = Json::array();
    if (gained >= 0) {
        bag_.change(order.guid, gained, whole(pack, "itemNum", 0), bagSeed);
        changed.push_back(bag_.record(order.guid, gained, bagSeed));
    }
    // The exchange the pack was recommended for follows the purchase.
    if (const Json wanted = shopOf(config, order.exchange); wanted.is_object()) {
        if (std::optional<Json> more = payShop(buyer, wanted))
            for (Json& record : *more) changed.push_back(std::move(record));
    }
    o.pushes.push_back({order.guid, "item.flushUserItems", {{"itemList", changed}}});
    o.pushes.push_back({order.guid, "mall.flushRechargeInfo", {{"message", "充值成功"}}});
}

// The caller must hold mutex_ and have checked that the order exists, as at throws otherwise. The
// pushes go to the order's player, since settle is given only an order number.
PeerMallStore::Outcome PeerMallStore::settleLocked(const std::string& orderNo, const Json& config,
                                                   const Json& bagSeed) {
    const MoneyOrder order = orders_.at(orderNo);
    orders_.erase(orderNo);
    User& u = users_[order.guid];
    const Buyer buyer{order.guid, bagSeed};
    Json changed = Json::array();
    credit(buyer, goodsOf(config, order.mallId), 1, changed);
    u.bought[order.mallId] += 1;
    // The purchased currency buys the goods the order names at once.
    const Json target = order.autoPayId.is_null() ? Json() : goodsOf(config, idText(order.autoPayId));
    const Json costs = listOf(target, "costItem");
    // Only the target's first cost option is tried. A pack giving 600 to an empty bag, with two
    // pieces at 250, leaves 100. If the bag holds too little, the auto-buy is skipped and the
    // purchased currency stays.
    if (target.is_object() && !costs.empty()) {
        const int payItem = static_cast<int>(whole(costs[0], "itemId", -1));
        const std::string targetId = idText(order.autoPayId);
        const int64_t price = priceOf(costs[0], activityOf(config, targetId), order.autoPayNum);
        if (bag_.take(order.guid, payItem, price, bagSeed)) {
            changed.push_back(bag_.record(order.guid, payItem, bagSeed));
            credit(buyer, target, order.autoPayNum, changed);
            u.bought[targetId] += order.autoPayNum;
        }
    }
    Outcome o;
    o.pushes.push_back({order.guid, "item.flushUserItems", {{"itemList", changed}}});
    o.pushes.push_back(
        {order.guid, "mall.flushRechargeResult", {{"result", 0}, {"msg", "支付成功"}, {"orderNo", orderNo}}});
    return o;
}

}  // namespace peer
