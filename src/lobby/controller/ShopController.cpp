/*
 * Sends the shop's requests and acts on the replies, tying each pair together through member
 * state. A wish to open the panel waits in openWanted_ until a goods list has arrived, and then
 * opens it once. An exchange leaves a copy of its goods in exchanging_, from which the purchase
 * reply can name what the player was after. A payment leaves its kind in payKind_, which decides
 * the wallet that gets the payment data. Goods live in shops_ by id, while order_ keeps the
 * sequence in which they first came.
 */
#include "lobby/controller/ShopController.h"

#include "common/controller/ItemController.h"
#include "common/model/CurrentUser.h"
#include "common/model/UserData.h"
#include "common/views/DisplayUtils.h"
#include "core/manager/PanelManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "engine/core/Director.h"
#include "lobby/controller/PayController.h"
#include "platform/PlatformManager.h"
#include "record/Record.h"

namespace {

constexpr const char* kLoadingText = "正在请求数据";

void createPanel(const std::string& path, const Json& args) {
    PanelManager::getInstance().createPanel(path, {}, true, false, args);
}

}  // namespace

const std::vector<ShopController::ShowType>& ShopController::SHOW_TYPE() {
    static const std::vector<ShowType> types = {{"元宝", 5}, {"V币", 4}, {"月卡", 6}};
    return types;
}

ShopController::ShopController(eng::Director& director) : Service(director) {}

// Yields an empty object when nobody is logged in, so the requests built from it still carry a
// userInfo field.
Json ShopController::userInfo() const {
    const UserData* user = CurrentUser::get();
    if (!user) return Json::object();
    return {{"code", user->getUserCode()}, {"nickName", user->getName()}, {"uid", user->getUserId()}};
}

// ---- the list and the panel

void ShopController::openShopPanel(int tab) {
    tab_ = tab == 0 ? 1 : tab;
    // The wish is noted before the fetch. With the list already held, checkOpenView opens the
    // panel within this call; otherwise processShopList does it when the reply comes.
    openWanted_ = true;
    if (!loaded_) sendGetShopList();
    checkOpenView();
}

void ShopController::checkOpenView() {
    if (!openWanted_ || !loaded_) return;
    // Cleared before the panel is created, so one wish opens one panel however often this is
    // called.
    openWanted_ = false;
    createPanel(SHOP_PANEL, tab_);
}

void ShopController::sendGetShopList() {
    DisplayUtils::showLoading(kLoadingText);
    MessageCenter::getInstance().sendMsg(&GrpcDefines::mall_getMallList,
                                         {{"gameId", PlatformManager::getInstance().getGameId()}});
}

void ShopController::processShopList(const Json& reply) {
    DisplayUtils::hideLoading();
    const Json* list = Record::find(reply, "mallList");
    // Without a list loaded_ stays false and the wish stays noted, so the next openShopPanel asks
    // again.
    if (!list || !list->is_array()) return;
    for (const Json& record : *list) insertShop(record);
    loaded_ = true;
    checkOpenView();
}

void ShopController::insertShop(const Json& record) {
    if (!record.is_object()) return;
    const int64_t id = ShopData(record).getShopId();
    const auto it = shops_.find(id);
    if (it != shops_.end()) {
        // The object is updated rather than replaced, so pointers given out by getShop and
        // getShopListByType stay valid, and the id is not added to order_ a second time.
        it->second->setServerData(record);
        return;
    }
    shops_.emplace(id, std::make_unique<ShopData>(record));
    order_.push_back(id);
}

std::vector<const ShopData*> ShopController::getShopListByType(int saleType) const {
    std::vector<const ShopData*> out;
    for (const int64_t id : order_) {
        // insertShop adds each id to shops_ and order_ together, so at() finds every id listed
        // here. The pointers returned stay owned by shops_.
        const ShopData& goods = *shops_.at(id);
        if (goods.getSaleType() == saleType) out.push_back(&goods);
    }
    return out;
}

const ShopData* ShopController::getShop(int64_t shopId) const {
    const auto it = shops_.find(shopId);
    return it == shops_.end() ? nullptr : it->second.get();
}

// ---- exchanges

void ShopController::sendBuyShop(const ShopData* goods) {
    if (!goods) return;
    // Forgets the goods of an earlier exchange; only sendExchange sets them again.
    exchanging_.reset();
    if (!CurrentUser::get()) {
        DisplayUtils::showToast(NOT_LOGGED_IN);
        return;
    }
    if (goods->isRMBPay()) {
        openBuyAlert(*goods, false, nullptr);
        return;
    }
    // With a price of 250, two held items give 200 and fall short, while three give 300 and lead
    // to the question below.
    const int64_t held = ItemController::getInstance().getItemCount(goods->getPriceType());
    // Held amounts are whole items, prices hundredths of one.
    if (held * 100 < goods->getPrice()) {
        // The server answers a short holding with a pack to buy first.
        sendExchange(*goods);
        return;
    }
    // The confirm button runs after this call has returned, so the callback holds its own copy
    // instead of the caller's pointer.
    const ShopData copy(goods->serverData());
    DisplayUtils::openAlert("是否消耗" + goods->getPriceDesc() + "，兑换" + goods->getName() + "？", "确 认",
                            [this, copy] { sendExchange(copy); }, "取 消", {});
}

void ShopController::sendExchange(const ShopData& goods) {
    DisplayUtils::showLoading();
    // Kept until the reply, where processShopBuy passes it on as the goods the player wanted.
    exchanging_ = std::make_unique<ShopData>(goods.serverData());
    MessageCenter::getInstance().sendMsg(&GrpcDefines::mall_purchaseItem,
                                         {{"mallId", goods.getShopId()}, {"userInfo", userInfo()}});
}

void ShopController::processShopBuy(const Json& reply) {
    DisplayUtils::hideLoading();
    // A recommended pack takes precedence: the alert opens for it and codeMsgReply is not read.
    const Json& recommend = Record::field(reply, "recommendMallInfo");
    if (recommend.is_object()) {
        openBuyAlert(ShopData(recommend), true, exchanging_.get());
        return;
    }
    const Json& answer = Record::field(reply, "codeMsgReply");
    if (!answer.is_object()) return;
    DisplayUtils::showToast(Record::text(answer, "message"));
    PanelManager::getInstance().closePanel("ShopBuyAlert");
}

void ShopController::openBuyAlert(const ShopData& goods, bool isLack, const ShopData* wanted) {
    createPanel(
        BUY_ALERT,
        {{"goods", goods.serverData()}, {"isLack", isLack}, {"wanted", wanted ? wanted->serverData() : Json()}});
}

// ---- payments

void ShopController::sendPay(int payKind, const ShopData* goods) {
    if (!goods) return;
    if (!CurrentUser::get()) {
        DisplayUtils::showToast(NOT_LOGGED_IN);
        return;
    }
    // Must be set before the reply arrives, because processShopPay picks the wallet from it and
    // not from the reply.
    payKind_ = payKind;
    DisplayUtils::showLoading();
    PlatformManager& platform = PlatformManager::getInstance();
    const std::string appId =
        payKind == PAY_TYPE::ALIPAY ? platform.sdkIds().PLT_ALI_APPID : platform.sdkIds().PLT_WX_APPID;
    MessageCenter::getInstance().sendMsg(
        &GrpcDefines::mall_getPayData,
        {{"mallId", goods->getShopId()}, {"kind", payKind}, {"appId", appId}, {"userInfo", userInfo()}});
}

void ShopController::processShopPay(const Json& reply) {
    DisplayUtils::hideLoading();
    const Json* data = Record::find(reply, "data");
    if (!data) return;
    // A string is taken as it stands, since dump() would wrap it in quotes and escape it; any
    // other value is turned into its JSON text.
    const std::string text = data->is_string() ? data->get<std::string>() : data->dump();
    if (payKind_ == PAY_TYPE::WECHAT) return wechatPay(text);
    if (payKind_ == PAY_TYPE::ALIPAY) return alipay(text);
}

// The wallets' own answers are not used: the server's push tells the result.
void ShopController::wechatPay(const std::string& payData) {
    PayController::handToWechat(payData, [](const Json&, const Json&) {});
}

void ShopController::alipay(const std::string& payData) {
    PayController::handToAlipay(payData, [](const Json&, const Json&) {});
}

void ShopController::updatePay(const Json& push) {
    const std::string message = Record::text(push, "message");
    // A push without a message changes nothing, and an open buy alert stays up.
    if (message.empty()) return;
    DisplayUtils::showToast(message);
    PanelManager::getInstance().closePanel("ShopBuyAlert");
}
