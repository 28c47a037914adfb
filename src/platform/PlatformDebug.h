#pragma once

#include "platform/ChannelAdapter.h"

// The desktop channels (100 and 999): a robot login, drawn anew from the debug range on
// every login. Everything else takes the manager's fallback.
class PlatformDebug final : public ChannelAdapter {
public:
    bool login(const LoginCallback& callback) override;
};
