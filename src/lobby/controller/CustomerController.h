#pragma once

#include <string>

#include "core/util/Service.h"

namespace eng {
class Director;
}

// The ways to customer service: the agreement and privacy pages on the admin web host, the
// help and online-service pages of the host service, the service account on WeChat, the
// hotline, the feedback text and the customer-service panels. Holds nothing but its contact
// values (settings). One per director (getInstance), main thread only.
class CustomerController : public Service<CustomerController> {
public:
    static constexpr const char* USER_AGREEMENT_PATH = "/Home/gameRule/index/title/yhxy";
    static constexpr const char* PRIVACY_PATH = "/Home/gameRule/index/title/ysxy";
    static constexpr const char* CUSTOMER_PANEL = "lobby.views.panel.customer.CustomerPanel";
    static constexpr const char* REPORT_PANEL = "lobby.views.panel.customer.CustomerReportPanel";
    static constexpr const char* COPIED_TEXT = "复制成功";
    static constexpr const char* EMPTY_FEEDBACK_TEXT = "请填写反馈内容";
    static constexpr const char* FEEDBACK_DONE_TEXT = "反馈成功";
    static constexpr const char* FEEDBACK_FAILED_TEXT = "反馈失败，请稍后再试";
    static constexpr const char* FEEDBACK_LOG_TAG = "feedback";

    explicit CustomerController(eng::Director& director);

    void openCustomerPanel();
    void openReportPanel();
    void openUserUrl();
    void openPrivteUrl();
    // The help page, in the system browser.
    void openNormalUrl();
    // The host service's chat page, in the system browser (web addresses only).
    void onlineCustomer();
    void copyWechat();
    std::string getCustomerWechat() const;
    std::string getCustomerPhone() const;
    std::string getAdminWebHost() const;
    // The text is written to the log under "feedback" and the log uploaded: the toast and the
    // closing of the feedback panel follow the upload's outcome. An empty text is refused.
    void reportFeedBack(const std::string& text);
};
