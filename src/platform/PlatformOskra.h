#pragma once

#include "platform/StoreChannelAdapter.h"

// The Oskra app store (this edition's channel): store login, payment with the player's record.
class PlatformOskra final : public StoreChannelAdapter {
public:
    PlatformOskra();

    void pay(const std::string& payData, const Json& user) override;
};
