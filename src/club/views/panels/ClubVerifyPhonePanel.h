#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "engine/core/TimerHandle.h"

// The phone check before a club is dismissed: shows the bound phone, asks the server for an
// SMS code at most once a minute and hands the typed code to its caller. The minute counts
// from the device clock at the last successful request, kept in the key-value store, so
// closing the dialog or restarting the app does not shorten it. Main thread only.
class ClubVerifyPhonePanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "club.views.panels.ClubVerifyPhonePanel";
    static constexpr const char* LAYOUT_PATH = "club.layout.layout_club_verify_phone";
    static constexpr const char* VERIFY_PHONE_CODE_KEY = "VERIFY_PHONE_CODE_KEY";
    static constexpr int64_t WAIT_SECONDS = 60;
    static constexpr int CODE_MAX_LENGTH = 6;
    // Gets the trimmed code and the dialog, and closes the dialog when it is done with it.
    using ConfirmCallback = std::function<void(const std::string& code, ClubVerifyPhonePanel& panel)>;

    explicit ClubVerifyPhonePanel(const Json& params);
    static void registerClass();
    // Opens the dialog for that phone with the callback (an open one keeps its own phone).
    static ClubVerifyPhonePanel* open(const std::string& phoneNumber, ConfirmCallback callback);
    void setConfirmCallback(ConfirmCallback callback) { confirmCallback_ = std::move(callback); }

    // What the buttons do.
    void requestCode();
    void confirm();
    // Seconds still to wait before another request; 0 when one may be sent.
    int64_t waitLeft() const;

protected:
    void onLoad() override;

private:
    void update();

    std::string phoneNumber_;
    ConfirmCallback confirmCallback_;
    int64_t startTime_ = 0;
    eng::TimerHandle frame_;
};
