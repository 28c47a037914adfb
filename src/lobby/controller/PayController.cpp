/*
 * Takes the pay data of a money order to WeChat, Alipay or the platform's channel, and App Store
 * transactions to the server. processRMBPay chooses the way by pay kind and keeps the data in
 * payData_, which can later name the order of a transaction that comes without one. Channel
 * messages enter at onPayMessage, and a transaction goes on to checkAppstorePay, which parks a
 * report under its request id. processAppstorePay takes that report out again, and on an accepted
 * receipt it completes the transaction and has the mall deliver the order.
 */
#include "lobby/controller/PayController.h"

#include "common/controller/ItemController.h"
#include "common/model/CurrentUser.h"
#include "common/model/UserData.h"
#include "common/views/DisplayUtils.h"
#include "core/debug/LogManager.h"
#include "core/manager/PanelManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "core/message/MessageLogMask.h"
#include "engine/core/Director.h"
#include "lobby/controller/MallController.h"
#include "platform/PlatformManager.h"
#include "record/Record.h"
#include "sdk/aliyun/AliyunUtils.h"
#include "sdk/appstore/AppStorePayUtils.h"
#include "sdk/wx/WeixinUtils.h"

namespace {

constexpr const char* kPaid = "支付成功";

void logLine(const std::string& text) {
    if (LogManager* logs = LogManager::getInstance()) logs->log(text);
}

// Arrays, numbers and plain strings are refused along with broken JSON, because the callers read
// and add named fields.
std::optional<Json> decodeRecord(const std::string& text) {
    Json record = Json::parse(text, nullptr, false);
    if (!record.is_object()) return std::nullopt;
    return record;
}

}  // namespace

PayController::PayController(eng::Director& director) : Service(director) {}

void PayController::registerPayListener() {
    // The listener captures nothing and looks the controller up for each message, so a message
    // that arrives after the controller is gone is dropped.
    if (PlatformManager* platform = PlatformManager::find())
        platform->addPayListener([](const Json& message) {
            if (PayController* pay = PayController::find()) pay->onPayMessage(message);
        });
}

void PayController::processRMBPay(int payKind, const Json& orderReply) {
    DisplayUtils::showLoading();
    const std::string data = Record::text(orderReply, "data");
    // Kept before the branches return, so every pay kind leaves its data for rememberedOrderNo.
    // The next money order overwrites it.
    payData_ = data;
    if (payKind == PLT_PAY_WECHAT) return wechatPay(data);
    if (payKind == PLT_PAY_ALIPAY) return alipay(data);
    const UserData* user = CurrentUser::get();
    // The channel gets 0 and an empty name when nobody is logged in.
    const Json record = {{"level", 1},
                         {"vip", 1},
                         {"uid", user ? user->getUserCode() : 0},
                         {"name", user ? user->getName() : std::string()},
                         {"money", ItemController::getInstance().getItemCount(ItemController::VB_ID)}};
    PlatformManager::getInstance().pay(data, record);
}

void PayController::payFailed() const {
    DisplayUtils::hideLoading();
    DisplayUtils::showToast(PAY_FAILED);
}

bool PayController::handToWechat(const std::string& payData, NativeCallback onAnswer) {
    std::optional<Json> record = decodeRecord(payData);
    if (!record) {
        logLine("[PAY] get wechat pay json error");
        return false;
    }
    (*record)["checkSignature"] = false;
    WeixinUtils::pay({*record, std::move(onAnswer)});
    return true;
}

bool PayController::handToAlipay(const std::string& payData, NativeCallback onAnswer) {
    std::optional<Json> record = decodeRecord(payData);
    if (!record) {
        logLine("[PAY] get alipay json error");
        return false;
    }
    (*record)["schemeStr"] = AliyunUtils::SCHEME;
    AliyunUtils::pay({*record, std::move(onAnswer)});
    return true;
}

void PayController::wechatPay(const std::string& payData) {
    // A paid order is delivered by the server's push; only a refusal is told here.
    handToWechat(payData, [this](const Json& answer, const Json&) {
        if (WeixinUtils::readPayResult(answer).failed) payFailed();
    });
}

void PayController::alipay(const std::string& payData) {
    handToAlipay(payData, [this](const Json& answer, const Json&) {
        // Any answer not read as paid counts as failed here, while the WeChat side reports just
        // the answers read as failed.
        if (!AliyunUtils::readPayResult(answer).paid) payFailed();
    });
}

void PayController::onPayMessage(const Json& message) {
    // App Store messages carry receipt data, so the message is masked before it is written out.
    logLine("[PAY] info:" + MessageLogMask::mask(message, "").dump());
    if (Record::integer(message, "payType", -1) != PLT_PAY_APPSTORE) return;
    const Json& inner = Record::field(message, "data");
    // The optional keeps a message without a type apart from the real type numbers.
    const std::optional<int> type = Record::toInt(Record::field(inner, "type"));
    if (!type) return;
    const Json& data = Record::field(inner, "data");
    if (*type == AppStorePayUtils::MessageType::PROCESS_TRANSACTIONS) return checkAppstorePay(data);
    if (*type != AppStorePayUtils::MessageType::PAY || !data.is_object()) return;
    const int code = Record::integer(data, "code", AppStorePayUtils::ErrorType::UNKNOWN);
    // This code returns before hideLoading, so the loading display stays up. A cancel takes it
    // down without a word, and any other code, a missing one included, ends in the alert.
    if (code == AppStorePayUtils::ErrorType::PAY_GET_PRODUCTS_ING) return;
    DisplayUtils::hideLoading();
    if (code == AppStorePayUtils::ErrorType::PAY_CANCEL) return;
    const std::string msg = Record::text(data, "msg");
    DisplayUtils::openAlert(msg.empty() ? APPSTORE_ERROR : msg);
}

// Goes through two layers of JSON text, the pay data and the orderStr inside it. If either is no
// record, the result is an empty text.
std::string PayController::rememberedOrderNo() const {
    if (!payData_) return {};
    const std::optional<Json> data = decodeRecord(*payData_);
    if (!data) return {};
    const std::optional<Json> order = decodeRecord(Record::text(*data, "orderStr"));
    return order ? Record::id(*order, "orderNo") : std::string();
}

void PayController::checkAppstorePay(const Json& transaction) {
    DisplayUtils::showLoading();
    std::string orderNo = Record::text(transaction, "orderInfo");
    // A transaction the store hands over again no longer knows its order: the last money order's.
    if (orderNo.empty()) orderNo = rememberedOrderNo();
    const std::string transactionId = Record::id(transaction, "transactionId");
    const Json request = {{"receiptData", Record::text(transaction, "receiptData")},
                          {"orderInfo", orderNo},
                          {"boundId", PlatformManager::getInstance().getBundleId().value_or("")},
                          {"transactionId", transactionId}};
    // Tracked: a report that waits for its resend keeps its id, so its reply still names the
    // transaction to finish.
    const std::optional<int64_t> id =
        MessageCenter::getInstance().sendTrackedMsg(&GrpcDefines::mall_checkAppstorePay, request);
    if (!id) {
        logLine("[PAY] receipt report not sent: no stream");
        return;
    }
    // The report holds its own order number, because payData_ may belong to a newer order by the
    // time the reply comes.
    parked_[std::to_string(*id)] = {transactionId, orderNo};
}

void PayController::processAppstorePay(const Json& reply, const std::string& requestId) {
    DisplayUtils::hideLoading();
    // A reply without an id is treated like one with an unknown id, and neither completes a
    // transaction.
    const auto it = requestId.empty() ? parked_.end() : parked_.find(requestId);
    if (it == parked_.end()) {
        logLine("[PAY] receipt reply for no report of this run");
        return;
    }
    // Copied first, since the erase destroys the entry that the iterator points to.
    const Report report = it->second;
    parked_.erase(it);
    // A refused receipt leaves the store's transaction open: the store hands it over again.
    if (Record::integer(reply, "statusCode", -1) != 0) return;
    // Completing closes the transaction at the store, so it waits until the server has accepted
    // the receipt with status 0.
    PlatformManager::getInstance().completePay({{"transactionId", report.transactionId}});
    const std::string msg = Record::text(reply, "msg");
    DisplayUtils::showToast(msg.empty() ? kPaid : msg);
    PanelManager::getInstance().closePanel("MallBuyAlert");
    // The server's push may have delivered this order already. The mall then finds no order of
    // that number and does nothing more.
    MallController::getInstance().processBuyGoods(report.orderNo);
}
