#pragma once

#include "platform/ChannelAdapter.h"

// The App Store build, also run in the store's review: no outside SDK, a robot login from the
// store-review range kept across restarts until an account switch, and App Store purchases.
class PlatformAppstore final : public ChannelAdapter {
public:
    static constexpr const char* ROBOT_KEY = "PlatformAppstore_ROBOT";

    void init(PlatformManager& manager, const Json& products) override;
    bool login(const LoginCallback& callback) override;
    bool switchAccount(const SwitchCallback& callback) override;
    void checkPay() override;
    void completePay(const Json& record) override;
    void pay(const std::string& payData, const Json& user) override;
    void addPayListener(PayListener listener) override { listener_ = std::move(listener); }

private:
    // The kept robot number, or a new one drawn and kept.
    static int robotNumber();

    PayListener listener_;
};
