#pragma once

#include "platform/StoreChannelAdapter.h"

// The Telma app store: store login and payment, unfinished payments completed after login,
// the open id as the order's extra.
class PlatformTelma final : public StoreChannelAdapter {
public:
    PlatformTelma();

    void pay(const std::string& payData, const Json& user) override;
    void checkPay() override;
    std::optional<std::string> getPayExtra() override;

private:
    void paid(const Json& data) override;
};
