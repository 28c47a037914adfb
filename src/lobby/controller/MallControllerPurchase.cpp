// The purchase side of the mall controller: detail routing, ad pages, the buy flow of goods
// priced in an item, money orders and their delivery.
#include <string>

#include "common/controller/ItemController.h"
#include "common/model/CurrentUser.h"
#include "common/model/UserData.h"
#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/debug/LogManager.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "lobby/controller/MallController.h"
#include "lobby/controller/PayController.h"
#include "names/LobbyEventConfig.h"
#include "platform/PlatformManager.h"
#include "record/Record.h"

namespace {

// This result code opens the pack offer in processGetOrder when the reply also brings a
// recommendGoods record. Without that record it is shown as an ordinary refusal.
constexpr int kLackOfCurrency = 11;
constexpr int kRmbId = ItemController::RMB_ID;
constexpr const char* kNotLoggedIn = "未登录无法购买";
constexpr const char* kPaid = "支付成功";

void logLine(const std::string& text) {
    if (LogManager* logs = LogManager::getInstance()) logs->log("[MALL] " + text);
}

// The callers check the id before filing an order under this text, because MallOrders::answered
// finds nothing for an empty id.
std::string idOf(const std::optional<int64_t>& id) {
    return id ? std::to_string(*id) : std::string();
}

// The server's order number inside a money order's pay data: `orderNo` of the record, or of
// the order text `orderStr` that store payments carry. Empty when it names none.
std::string orderNoOf(const std::string& payData) {
    // With exceptions turned off, text that is no JSON becomes a discarded value instead of a
    // throw.
    const Json data = Json::parse(payData, nullptr, false);
    if (const std::string no = Record::id(data, "orderNo"); !no.empty()) return no;
    // orderStr holds JSON as a string, so it needs a parse of its own:
    // {"orderStr":"{\"orderNo\":\"A7\"}"} gives A7.
    const Json order = Json::parse(Record::text(data, "orderStr"), nullptr, false);
    return Record::id(order, "orderNo");
}

}  // namespace

// With nobody logged in the order requests carry an empty object here, not null.
Json MallController::userInfo() const {
    const UserData* user = CurrentUser::get();
    if (!user) return Json::object();
    return Json{{"code", user->getUserCode()}, {"nickName", user->getName()}};
}

// ---- the buy flow

void MallController::sendBuyAlert(const Json& goodsInfo, std::optional<int> payItemId, std::optional<int> count,
                                  Callback callback) {
    // Each new purchase takes a new serial. The activity reply and the confirm button compare the
    // serial they captured with the current one, so an answer meant for a replaced purchase does
    // nothing.
    const int serial = ++purchaseSerial_;
    // The purchase works on its own goods built from the record, so the count and activity set
    // below do not change the goods the mall has loaded.
    buying_ = std::make_unique<MallData>(goodsInfo);
    const int payItem = payItemId ? *payItemId : buying_->getFirstCostItemId();
    // The callback waits here while a dialog or the activity request is open. The next order sent
    // takes it along, whether an item order or a money order.
    parkedCallback_ = std::move(callback);
    MallItemData* cost = buying_->getCostItemById(payItem);
    if (cost) {
        const Json* config = ItemController::getInstance().getItemConfigByID(payItem);
        cost->updateConfig(config ? *config : Json());
    }
    // Goods that the mall has not loaded give null here and need their activity fetched before a
    // price can be confirmed.
    const MallData* loaded = getMallData(Record::field(goodsInfo, "mallId"));
    if (payItem == kRmbId) {
        // The pay dialog shows the money cost as the mall's screens do: discounted while the
        // loaded goods' activity runs.
        if (loaded) buying_->takeActivity(*loaded);
        // The money branch comes before the cost and count checks and does not use the count.
        // openBuyAlert takes ownership of the copy for the dialog and, with no target given,
        // starts a serial of its own.
        openBuyAlert(buying_->copy());
        return;
    }
    // Nothing prices goods without that cost option, and no order asks for fewer than one.
    if (!cost || (count && *count < 1)) {
        logLine("no purchase of goods " + buying_->getMallIdText() + ": no such price or count");
        return;
    }
    // A missing count means one.
    buying_->setWillBuyCount(count.value_or(1));
    // Loaded goods already carry their activity, so the question can be asked at once. Other goods
    // wait for the server's activity list, as the activity has to be applied before the price is
    // worked out.
    if (loaded) {
        buying_->takeActivity(*loaded);
        confirmItemOrder(payItem, serial);
        return;
    }
    sendGetActivity([this, payItem, serial](const Json& reply) {
        DisplayUtils::hideLoading();
        // The loading display is taken down even for a stale reply. After that the serial decides
        // whether buying_ is still the purchase this request was made for.
        if (serial != purchaseSerial_ || !buying_) return;
        // The record stays null when the reply lists no activity for these goods, and that null is
        // passed on to updateActivityData.
        Json activity;
        for (const Json& record : Record::list(reply, "activityInfo")) {
            if (Record::id(record, "mallId") == buying_->getMallIdText()) {
                activity = record;
                break;
            }
        }
        buying_->updateActivityData(activity);
        confirmItemOrder(payItem, serial);
    });
}

// Needs buying_ to be set and to have a cost option for payItemId, as sendBuyAlert has checked.
// The price is the unit cost times the count: at 30 each and a count of 4 it is 120, so a holding
// of 119 goes to the server unasked, while 120 brings up the question.
void MallController::confirmItemOrder(int payItemId, int serial) {
    const MallItemData* cost = buying_->getCostItemById(payItemId);
    const int count = buying_->getWillBuyCount();
    const int64_t price = cost->getCostNum() * count;
    if (ItemController::getInstance().getItemCount(payItemId) < price) {
        // The server answers a short holding with a pack to buy first.
        sendItemOrder(payItemId);
        return;
    }
    const std::string question = "是否消耗" + std::to_string(price) + cost->getName() + "，兑换" + buying_->getName() +
                                 "*" + std::to_string(count) + "？";
    DisplayUtils::openAlert(question, "确 认",
                            [this, payItemId, serial] {
                                // The alert can be answered after another purchase has begun. The
                                // order would then be built from the wrong buying_, so a changed
                                // serial sends nothing.
                                if (serial == purchaseSerial_) sendItemOrder(payItemId);
                            },
                            "取 消", {});
}

void MallController::sendItemOrder(int payItemId) {
    DisplayUtils::showLoading();
    const Json request = {{"mallId", buying_->getMallId()},
                          {"payItemId", payItemId},
                          {"num", buying_->getWillBuyCount()},
                          {"userInfo", userInfo()}};
    // The id returned here comes back with the reply, and processGetOrder uses it to find the
    // order filed below.
    const std::optional<int64_t> id =
        MessageCenter::getInstance().sendTrackedMsg(&GrpcDefines::mall_unifiedOrder, request);
    if (!id) {
        logLine("item order not sent: no stream");
        return;
    }
    // The order gets its own copy of the goods because buying_ may be replaced before the reply
    // arrives. The pay kind 0 marks payment with an item.
    orders_.sent(idOf(id), {buying_->copy(), std::move(parkedCallback_), 0, {}});
    // A moved-from std::function has an unspecified content, so it is emptied explicitly.
    // Otherwise a later order could call this purchase's callback again.
    parkedCallback_ = nullptr;
}

// ---- money orders

void MallController::openBuyAlert(std::unique_ptr<MallData> goods, bool isLack, std::unique_ptr<MallData> target) {
    if (!goods) return;
    // An open dialog stays as it is, and pays for what it shows.
    if (PanelManager::getInstance().getPanel("MallBuyAlert")) return;
    // Without a target this dialog is a new purchase, which makes older questions stale. With a
    // target it continues the running purchase, so the serial and buying_ stay as they are.
    if (!target) {
        ++purchaseSerial_;
        buying_ = goods->copy();
    }
    // The goods and the target are stored before the panel is created, since the panel's own data
    // carries just the isLack flag.
    alert_ = {std::move(goods), isLack, std::move(target)};
    createPanel(BUY_ALERT, Json{{"isLack", isLack}});
}

// Orders goods for money. When target is given, goods is the pack to pay for and target the
// purchase it serves: the request names the target and its count, and the order keeps the target's
// goods, so the delivery announces what the player wanted in the first place.
void MallController::getOrderUserRMB(const MallData* goods, std::optional<int> payKind, const MallData* target) {
    if (!goods) return;
    if (!CurrentUser::get()) {
        DisplayUtils::showToast(kNotLoggedIn);
        return;
    }
    PlatformManager& platform = PlatformManager::getInstance();
    // The caller's pay kind wins over the one the platform names.
    const std::optional<int> kind = payKind ? payKind : platform.getSDKPayType();
    if (!kind) {
        logLine("money order refused: the edition names no pay kind");
        return;
    }
    lastPayKind_ = *kind;
    DisplayUtils::showLoading();
    // The later lines override the earlier ones, so their order matters: the WeChat id is the
    // default, Alipay replaces it, and kinds from PLT_PAY_APPSTORE upwards send the bundle id, or
    // an empty text if there is none.
    std::string appId = platform.sdkIds().PLT_WX_APPID;
    if (*kind == PAY_TYPE::ALIPAY) appId = platform.sdkIds().PLT_ALI_APPID;
    if (*kind >= PLT_PAY_APPSTORE) appId = platform.getBundleId().value_or("");
    Json request = {{"mallId", goods->getMallId()},
                    {"kind", *kind},
                    {"appId", appId},
                    {"payItemId", kRmbId},
                    {"userInfo", userInfo()}};
    if (const std::optional<std::string> extra = platform.getPayExtra()) request["extra"] = *extra;
    if (target) {
        request["autoPayId"] = target->getMallId();
        request["autoPayNum"] = target->getWillBuyCount();
    }
    // Item orders use the same message, so both kinds of reply end in processGetOrder, which tells
    // them apart by their pay data.
    const std::optional<int64_t> id =
        MessageCenter::getInstance().sendTrackedMsg(&GrpcDefines::mall_unifiedOrder, request);
    if (!id) {
        logLine("money order not sent: no stream");
        return;
    }
    // The order keeps its purchase's callback: the dialogs that buy through a pack pass one.
    orders_.sent(idOf(id), {target ? target->copy() : goods->copy(), std::move(parkedCallback_), *kind, {}});
    // Emptied for the same reason as after an item order: the callback now belongs to the order
    // just filed.
    parkedCallback_ = nullptr;
}

void MallController::processGetOrder(const Json& reply, const std::string& requestId) {
    DisplayUtils::hideLoading();
    // The order is taken out before any return below, so a reply settles it whatever its result. A
    // repeated reply finds no order and can show its message but delivers nothing.
    std::optional<MallOrders::Order> order = orders_.answered(requestId);
    const Json& answer = Record::field(reply, "codeMsgReply");
    if (!answer.is_object()) return;
    // A reply without a result code reads as -1 and is handled as a refusal.
    const int code = Record::integer(answer, "resultCode", -1);
    const std::string message = Record::text(answer, "message");
    const Json& recommend = Record::field(reply, "recommendGoods");
    if (code == kLackOfCurrency && recommend.is_object()) {
        if (order) lackOfCurrency(std::move(*order), recommend);
        return;
    }
    // On a refusal the order goes out of scope here, and its callback is not called.
    if (code != 0) {
        DisplayUtils::openAlert(message);
        return;
    }
    const std::string payData = Record::text(reply, "data");
    // Pay data means that the money is still to be paid, so the order waits as pending. A success
    // without pay data is already paid for and is delivered at once.
    if (!payData.empty()) {
        if (!order) return;
        order->orderNo = orderNoOf(payData);
        // Read before the move below, which leaves the order's fields unusable.
        const int kind = order->payKind;
        // Filed before the payment starts, so that a delivery finds the order however early it
        // comes.
        orders_.pending(std::move(*order));
        PayController::getInstance().processRMBPay(kind, reply);
        return;
    }
    DisplayUtils::openAlert(message);
    if (order) deliver(*order);
}

// Offers the recommended pack in place of the order the player could not afford. The refused
// order's goods become the dialog's target and its callback is parked again for the pack's money
// order.
void MallController::lackOfCurrency(MallOrders::Order order, const Json& recommend) {
    auto pack = std::make_unique<MallData>(recommend);
    DisplayUtils::showLoading();
    // Order and unique_ptr can be moved but not copied, while a std::function needs a callable
    // that can be copied. Holding both through shared pointers lets the lambda be stored.
    std::shared_ptr<MallOrders::Order> kept = std::make_shared<MallOrders::Order>(std::move(order));
    auto packHeld = std::make_shared<std::unique_ptr<MallData>>(std::move(pack));
    fetchConfigsThen(kept->goods->getQueryItems(), [this, kept, packHeld] {
        // The configs must be filled in first, because the moves below empty the goods and the
        // pack. For the same reason the callback is good for one run.
        updateConfigs(*kept->goods);
        updateConfigs(**packHeld);
        // The pack's money order carries on the purchase it was recommended for.
        parkedCallback_ = std::move(kept->callback);
        openBuyAlert(std::move(*packHeld), true, std::move(kept->goods));
    });
}

// ---- delivery

void MallController::processPayOK(const Json& push) {
    DisplayUtils::hideLoading();
    const std::string orderNo = Record::id(push, "orderNo");
    const std::string msg = Record::text(push, "msg");
    // A push without a result counts as failed. If such a push names no order, the pending orders
    // are left alone, since deliver would take the oldest one for an empty number.
    if (Record::integer(push, "result", -1) != 0) {
        // The payment named failed: its order ends without a delivery.
        if (!orderNo.empty()) (void)orders_.deliver(orderNo);
        DisplayUtils::showToast(msg);
        return;
    }
    const bool delivered = processBuyGoods(orderNo);
    DisplayUtils::showToast(msg.empty() ? kPaid : msg);
    // The dialog closes when this push ended a pending order. A repeated push that finds none
    // leaves open whatever dialog the player has opened since.
    if (delivered) PanelManager::getInstance().closePanel("MallBuyAlert");
}

// Reached from the server's push and from the App Store receipt reply. If both name the same
// order, the first one takes it out and the second gets false.
bool MallController::processBuyGoods(const std::string& orderNo) {
    std::optional<MallOrders::Order> order = orders_.deliver(orderNo);
    if (!order) {
        logLine("delivery of no pending order " + (orderNo.empty() ? std::string("(unnamed)") : orderNo));
        return false;
    }
    deliver(*order);
    return true;
}

// Ends a purchase: the callback runs for any goods, the event and the reward panel follow for
// goods priced in an item.
void MallController::deliver(MallOrders::Order& order) const {
    if (order.callback) {
        tryCall(order.callback);
        order.callback = nullptr;
    }
    const MallData& goods = *order.goods;
    // Goods whose first cost is money stop here. An order placed through a pack holds the target's
    // goods, so it passes when the target is priced in an item.
    if (goods.getFirstCostItemId() == kRmbId) return;
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_BUY_GOODS_OK, {{"gainItemId", goods.getFirstGainItemId()}});
    if (goods.getGainItems().empty()) return;
    // The panel shows totals: goods that give 50 of an item, bought 3 times, show 150.
    Json rewards = Json::array();
    for (const MallItemData& item : goods.getGainItems())
        rewards.push_back({{"itemId", item.getItemId()}, {"num", item.getNum() * goods.getWillBuyCount()}});
    DisplayUtils::openGetRewardPanel(rewards);
}

// ---- detail routing and ad pages

void MallController::openGoodDetail(const MallData* goods) {
    if (!goods) return;
    // Attire is settled before the purchase limit is looked at, so a maximum of 0 does not keep
    // its detail panel from opening.
    if (goods->isAttiredGoods()) {
        if (goods->isAttiredForever()) {
            DisplayUtils::showToast("已拥有该商品");
        } else {
            openMallAttiredDetailPanel(*goods);
        }
        return;
    }
    // Nothing is left to buy at a maximum of 0 or below.
    if (goods->getMaxCount() <= 0) {
        DisplayUtils::showToast("该商品已达最大购买数量");
        return;
    }
    // Goods without a picture skip the detail panel and go straight into the buy flow. Types not
    // named here get the big panel.
    switch (goods->getDetailType()) {
        case DetailType::LITTLE_IMG:
            return openSmallMallDetailPanel(*goods);
        case DetailType::NO_IMG:
            return sendBuyAlert(goods->serverData());
        default:
            return openBigMallDetailPanel(*goods);
    }
}

void MallController::jumpToAdsTarget(const MallAdData* ad) {
    if (!ad) return;
    const std::optional<std::string> target = ad->getAdTarget();
    if (!target) {
        DisplayUtils::openAlert("广告配置为空，请检查");
        return;
    }
    switch (ad->getAdType()) {
        case MallAdsType::Url:
            // Only web addresses leave the app; anything else is refused where it is opened.
            if (!DisplayUtils::openNormalWebview(*target)) logLine("ad address refused");
            return;
        case MallAdsType::Region:
            return openMallByRegion(Json(*target));
        case MallAdsType::Goods:
            // An id the mall has not loaded gives null and falls through to the alert.
            if (const MallData* goods = getMallData(*target)) return openGoodDetail(goods);
            DisplayUtils::openAlert("商品不存在，请检查配置");
            return;
        default:
            DisplayUtils::openAlert("当前类型不支持，请检查配置, 跳转类型为" + std::to_string(ad->getAdType()));
    }
}

// This panel and the three below receive the goods as their server record, not as the MallData
// object, so they do not depend on how long that object lives.
void MallController::openSmallMallDetailPanel(const MallData& goods) {
    createPanel(SML_DETAIL, goods.serverData());
}

void MallController::openBigMallDetailPanel(const MallData& goods) {
    createPanel(BIG_DETAIL, goods.serverData());
}

void MallController::openMallAttiredDetailPanel(const MallData& goods) {
    createPanel(ATTIRED_DETAIL, goods.serverData());
}

void MallController::openMallDeskDetailPanel(const MallData& goods) {
    createPanel(DESK_DETAIL, goods.serverData());
}
