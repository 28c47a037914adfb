/*
 * Picks the channel's adapter by its module path and gives the adapters shared helpers for robot
 * logins and for unpacking a payment order. The helpers keep no state.
 */
#include "platform/ChannelAdapter.h"

#include <cstdlib>

#include "config/PlatformSettings.h"
#include "core/Global.h"
#include "core/message/JsonText.h"
#include "core/util/TimeUtils.h"
#include "platform/PlatformAppstore.h"
#include "platform/PlatformDebug.h"
#include "platform/PlatformIOS.h"
#include "platform/PlatformMWAndroid.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformOskra.h"
#include "platform/PlatformTelma.h"

// The path must match exactly, case included. The caller owns the new adapter and has to handle a
// null result.
std::unique_ptr<ChannelAdapter> ChannelAdapter::create(const std::string& modulePath) {
    if (modulePath == "platform.PlatformDebug") return std::make_unique<PlatformDebug>();
    if (modulePath == "platform.PlatformMWAndroid") return std::make_unique<PlatformMWAndroid>();
    if (modulePath == "platform.PlatformIOS") return std::make_unique<PlatformIOS>();
    if (modulePath == "platform.PlatformAppstore") return std::make_unique<PlatformAppstore>();
    if (modulePath == "platform.PlatformTelma") return std::make_unique<PlatformTelma>();
    if (modulePath == "platform.PlatformOskra") return std::make_unique<PlatformOskra>();
    return nullptr;
}

Json ChannelAdapter::robotAccount(int number) {
    return Json{{"code", 0},
                {"tid", 0},
                {"uid", "robot" + std::to_string(number)},
                {"token", kRobotLoginSettings.token},
                {"time", TimeUtils::deviceTime()},
                {"type", PlatformManager::LOGINTYPE_RANDOM}};
}

// For 1 to 3 the remainder by 3 is 0 to 2, giving 1 to 3. last must not be below first: one below
// would make the divisor zero.
int ChannelAdapter::drawRobotNumber(int first, int last) {
    return first + std::rand() % (last - first + 1);
}

std::optional<Json> ChannelAdapter::decodeOrder(const std::string& payData) {
    const Json data = JsonText::parse(payData);
    // Only an object is searched by key; for other data end() merely fills the variable, and the
    // object test below comes first.
    const auto orderStr = data.is_object() ? data.find("orderStr") : data.end();
    if (!data.is_object() || orderStr == data.end() || !orderStr->is_string()) {
        printLog("PLT", "pay data without an order, not paid");
        return std::nullopt;
    }
    // The order is JSON text held inside a JSON string, so it needs a second parse of its own.
    Json order = JsonText::parse(orderStr->get<std::string>());
    if (!order.is_object()) {
        printLog("PLT", "pay order is no JSON record, not paid");
        return std::nullopt;
    }
    return order;
}
