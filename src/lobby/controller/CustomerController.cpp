/*
 * Opens support pages and panels, copies the WeChat id and sends feedback. The agreement and
 * privacy pages are built on the configured admin web host, while the help and chat addresses come
 * from HostController, and nothing opens when that controller is absent. Feedback has no request
 * of its own: it is written to the log, and the log is then uploaded.
 */
#include "lobby/controller/CustomerController.h"

#include "common/controller/HostController.h"
#include "common/controller/UploadController.h"
#include "common/views/DisplayUtils.h"
#include "config/PlatformSettings.h"
#include "core/Global.h"
#include "core/manager/PanelManager.h"
#include "sdk/general/ClipboardUtils.h"

CustomerController::CustomerController(eng::Director& director) : Service(director) {}

std::string CustomerController::getCustomerWechat() const {
    return kCustomerSettings.wechatId;
}

std::string CustomerController::getCustomerPhone() const {
    return kCustomerSettings.hotline;
}

std::string CustomerController::getAdminWebHost() const {
    return kCustomerSettings.adminWebHost;
}

void CustomerController::openCustomerPanel() {
    PanelManager::getInstance().createPanel(CUSTOMER_PANEL);
}

void CustomerController::openReportPanel() {
    PanelManager::getInstance().createPanel(REPORT_PANEL);
}

void CustomerController::openUserUrl() {
    // The path constant begins with a slash, so the host value is expected to come without a
    // trailing one.
    DisplayUtils::openRnWebview(getAdminWebHost() + USER_AGREEMENT_PATH);
}

void CustomerController::openPrivteUrl() {
    DisplayUtils::openRnWebview(getAdminWebHost() + PRIVACY_PATH);
}

void CustomerController::openNormalUrl() {
    if (const HostController* hosts = HostController::find()) DisplayUtils::openNormalWebview(hosts->getHelpUrl());
}

void CustomerController::onlineCustomer() {
    if (const HostController* hosts = HostController::find())
        DisplayUtils::openNormalWebview(hosts->getOnlineCustomerUrl());
}

void CustomerController::copyWechat() {
    ClipboardUtils::writeToClipboard(
        {{{"type", "text"}, {"text", getCustomerWechat()}}, [](const Json&, const Json&) {}});
    DisplayUtils::showToast(COPIED_TEXT);
}

void CustomerController::reportFeedBack(const std::string& text) {
    if (text.empty()) {
        DisplayUtils::showToast(EMPTY_FEEDBACK_TEXT);
        return;
    }
    // The feedback reaches support inside the log: written there, then the log is sent.
    printLog(FEEDBACK_LOG_TAG, "%s", text.c_str());
    UploadController* upload = UploadController::find();
    // The text is in the log by now, but without an uploader nothing is sent, so the player sees
    // the failure toast.
    if (!upload) {
        DisplayUtils::showToast(FEEDBACK_FAILED_TEXT);
        return;
    }
    // The callback captures nothing, so it does not depend on this object when the upload ends. A
    // failure leaves the panel open for another try.
    upload->uploadLogFile([](bool ok) {
        if (!ok) {
            DisplayUtils::showToast(FEEDBACK_FAILED_TEXT);
            return;
        }
        DisplayUtils::showToast(FEEDBACK_DONE_TEXT);
        PanelManager::getInstance().closePanel("CustomerReportPanel");
    });
}
