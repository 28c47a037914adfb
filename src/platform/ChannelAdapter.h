#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Json.h"

class PlatformManager;

// One channel's store login, payment, report, account switch and exit. Every operation is
// optional: the ones returning bool give false when the channel lacks them, and the platform
// manager then takes its fallback; the others do nothing unless the channel has them.
// Owned by the platform manager; main thread only.
class ChannelAdapter {
public:
    using LoginCallback = std::function<void(const Json& answer)>;
    using SwitchCallback = std::function<void(bool result)>;
    // Gets the store SDK's exit answer; `result` true means quit.
    using ExitAnswer = std::function<void(const Json& answer)>;
    // Gets {data, payType} for each purchase message.
    using PayListener = std::function<void(const Json& message)>;

    virtual ~ChannelAdapter() = default;

    // The adapter of a module path of the channel table; nothing for an unknown path.
    static std::unique_ptr<ChannelAdapter> create(const std::string& modulePath);

    // `products`: the edition's product list, null when there is none.
    virtual void init(PlatformManager& manager, const Json& products) {
        (void)manager;
        (void)products;
    }
    virtual bool login(const LoginCallback& callback) {
        (void)callback;
        return false;
    }
    virtual bool switchAccount(const SwitchCallback& callback) {
        (void)callback;
        return false;
    }
    virtual bool exitGame(const ExitAnswer& answer) {
        (void)answer;
        return false;
    }
    virtual void checkPay() {}
    virtual std::optional<std::string> getPayExtra() { return std::nullopt; }
    virtual void pay(const std::string& payData, const Json& user) {
        (void)payData;
        (void)user;
    }
    virtual void addPayListener(PayListener listener) { (void)listener; }
    virtual void completePay(const Json& record) { (void)record; }
    virtual void report(const Json& record) { (void)record; }

protected:
    // {code 0, tid 0, uid "robot<n>", token, time, type LOGINTYPE_RANDOM}; the token is the
    // robot setting shared with the server.
    static Json robotAccount(int number);
    // A robot number from first to last, both included.
    static int drawRobotNumber(int first, int last);
    // The order inside the server's pay data (a JSON text whose `orderStr` is the order's
    // JSON text); nothing, with a log line, when either is not a JSON record.
    static std::optional<Json> decodeOrder(const std::string& payData);
};
