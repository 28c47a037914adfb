/*
 * Forwards purchases to AppStorePayUtils and answers logins with a robot account whose number is
 * held in the key-value store under ROBOT_KEY. init subscribes to the payment messages and passes
 * each one, wrapped with the pay type, to the single listener set through addPayListener; while
 * none is set, messages are dropped. login gets its number from robotNumber, which reuses the kept
 * one or draws and stores another, and switchAccount overwrites the kept text.
 */
#include "platform/PlatformAppstore.h"

#include <charconv>

#include "config/PlatformSettings.h"
#include "engine/core/Director.h"
#include "engine/services/KeyValueStore.h"
#include "platform/PlatformConfig.h"
#include "platform/PlatformManager.h"
#include "sdk/appstore/AppStorePayUtils.h"

namespace {

eng::KeyValueStore& store() {
    return eng::Director::getInstance()->getService<eng::KeyValueStore>();
}

}  // namespace

void PlatformAppstore::init(PlatformManager& manager, const Json& products) {
    manager.sdkIds().setChannelIds(SdkIdSettings{"", "", "", "", "", "", "", "", ""});
    manager.setPlatformPay(true);
    // The lambda holds a bare `this`, so the adapter has to outlive the subscription. It looks up
    // listener_ at each message, so a listener added after init is served too.
    AppStorePayUtils::addListener({{}, [this](const Json& message, const Json&) {
                                       if (listener_) listener_(Json{{"data", message}, {"payType", PLT_PAY_APPSTORE}});
                                   }});
    if (!products.is_null()) AppStorePayUtils::getProducts(Json{{"products", products}});
}

int PlatformAppstore::robotNumber() {
    const std::string kept = store().getStringForKey(ROBOT_KEY);
    int number = 0;
    // The whole text must be consumed: "12x" parses as 12 but leaves `end` before the x and is
    // refused, and a number too big for int sets `ec`.
    const auto [end, ec] = std::from_chars(kept.data(), kept.data() + kept.size(), number);
    // A kept text that is no number of the range (an edited or damaged store) is replaced.
    if (!kept.empty() && ec == std::errc() && end == kept.data() + kept.size() &&
        number >= kRobotLoginSettings.storeReviewFirst && number <= kRobotLoginSettings.storeReviewLast)
        return number;
    number = drawRobotNumber(kRobotLoginSettings.storeReviewFirst, kRobotLoginSettings.storeReviewLast);
    store().setStringForKey(ROBOT_KEY, std::to_string(number));
    return number;
}

bool PlatformAppstore::login(const LoginCallback& callback) {
    const int number = robotNumber();
    if (callback) callback(robotAccount(number));
    return true;
}

bool PlatformAppstore::switchAccount(const SwitchCallback& callback) {
    store().setStringForKey(ROBOT_KEY, "");
    if (callback) callback(true);
    return true;
}

void PlatformAppstore::checkPay() {
    AppStorePayUtils::checkTransactions();
}

void PlatformAppstore::completePay(const Json& record) {
    AppStorePayUtils::completePay(record);
}

void PlatformAppstore::pay(const std::string& payData, const Json&) {
    const std::optional<Json> order = decodeOrder(payData);
    // An order that cannot be decoded ends the payment here, and the listener hears nothing of it.
    if (!order) return;
    AppStorePayUtils::pay(
        Json{{"orderInfo", order->value("orderNo", Json())}, {"productId", order->value("productId", Json())}});
}
