#pragma once

#include "platform/ChannelAdapter.h"

// The maker's own Android app: sets the outside SDKs' identifiers; the login is the maker's.
class PlatformMWAndroid final : public ChannelAdapter {
public:
    void init(PlatformManager& manager, const Json& products) override;
};
