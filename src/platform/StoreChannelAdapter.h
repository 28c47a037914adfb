#pragma once

#include <string>

#include "platform/ChannelAdapter.h"

// What the app-store channels share over the maker's channel SDK: the store login (with the
// open id it gives), the report and the exit through the SDK; channel pays and the login kind
// is the SDK's.
class StoreChannelAdapter : public ChannelAdapter {
public:
    explicit StoreChannelAdapter(int authType) : authType_(authType) {}

    void init(PlatformManager& manager, const Json& products) override;
    bool login(const LoginCallback& callback) override;
    bool exitGame(const ExitAnswer& answer) override;
    void report(const Json& record) override;

protected:
    // The SDK's payment with a callback that takes the loading mask down on a failure and
    // hands a success to paid().
    void sendPay(Json params);
    virtual void paid(const Json& data) { (void)data; }
    // The SDK's completePay {data = {transNo, isReOder}}.
    static void completeTransaction(const Json& data);
    const std::string& openId() const { return openId_; }

private:
    void onLogin(const Json& answer, const LoginCallback& callback);

    int authType_;
    std::string openId_;
};
