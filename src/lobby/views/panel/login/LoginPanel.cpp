/*
 * Offers the ways to log in and lets none of the four start before the agreement box is checked.
 * Loading hides the login buttons and binds their handlers; the show methods then pick buttons by
 * which functions are open. Quick and full login go through one routine that lays out the row,
 * while the SDK button is switched on its own.
 */
#include "lobby/views/panel/login/LoginPanel.h"

#include "common/controller/FuncOpenCheck.h"
#include "common/controller/LoginController.h"
#include "common/views/DisplayUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/SceneManager.h"
#include "core/view/BaseScene.h"
#include "engine/ui/CheckButton.h"
#include "lobby/controller/CustomerController.h"
#include "platform/PlatformManager.h"

namespace {

// hideAllBtn works from this list, so a login button missing here would not be hidden.
constexpr const char* kLoginButtons[] = {"btn_quick", "btn_wechat", "btn_tel", "btn_sdkLogin"};

// Places of one, two and three buttons in the row.
const std::vector<std::vector<float>> kRowX = {{0.f}, {-227.f, 200.f}, {-338.f, 0.f, 340.f}};

}  // namespace

LoginPanel::LoginPanel() : BaseNode("LoginPanel", LAYOUT_PATH) {}

LoginPanel* LoginPanel::create() {
    BaseScene* scene = SceneManager::getInstance().getRunScene();
    if (!scene) return nullptr;
    // The scene owns the panel; callers get a plain pointer that is valid only as long as the
    // panel stays in it.
    return &scene->addChild(std::make_unique<LoginPanel>());
}

void LoginPanel::registerClass() {
    LoginController::setLoginPanelFactory([]() -> eng::Node* { return create(); });
}

eng::Node* LoginPanel::button(const char* name) const {
    return layout() ? layout()->getChildByName(name) : nullptr;
}

bool LoginPanel::isAgreed() const {
    const auto* check = dynamic_cast<const eng::CheckButton*>(button("check"));
    // A missing check box counts as not agreed, so the logins stay blocked.
    return check && check->isSelected();
}

void LoginPanel::onLoad() {
    hideAllBtn();
    bindLogin("btn_wechat", [] { LoginController::getInstance().wechatAppLogin(); });
    bindLogin("btn_tel", [] { LoginController::getInstance().openLoginPhonePanel(); });
    bindLogin("btn_quick", [] { LoginController::getInstance().loginAliyunPhone(); });
    bindLogin("btn_sdkLogin", [] { LoginController::getInstance().openChannelLogin(); });
    if (eng::Node* link = button("txt2"))
        NodeEx::addNodeClick(*link, [] { CustomerController::getInstance().openUserUrl(); });
    if (eng::Node* link = button("txt4"))
        NodeEx::addNodeClick(*link, [] { CustomerController::getInstance().openPrivteUrl(); });
}

void LoginPanel::bindLogin(const char* name, void (*login)()) {
    eng::Node* node = button(name);
    if (!node) return;
    NodeEx::addNodeClick(*node, [this, login] {
        // The box is read at each click, so checking or unchecking it takes effect at once.
        if (!isAgreed()) {
            DisplayUtils::showToast(AGREE_FIRST_TEXT);
            return;
        }
        login();
    });
}

void LoginPanel::hideAllBtn() {
    for (const char* name : kLoginButtons) {
        if (eng::Node* node = button(name)) node->setVisible(false);
    }
}

void LoginPanel::showBtn(const std::vector<eng::Node*>& listed) {
    std::vector<eng::Node*> buttons;
    for (eng::Node* node : listed) {
        if (node) buttons.push_back(node);
    }
    // This has to come before hideAllBtn: a list that is empty or longer than three leaves the
    // current buttons standing. Nulls were dropped above and don't count.
    if (buttons.empty() || buttons.size() > kRowX.size()) return;
    hideAllBtn();
    // The row is chosen by how many buttons remain: two use index 1 and stand at -227 and 200.
    const std::vector<float>& xs = kRowX[buttons.size() - 1];
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setPosition({xs[i], kRowY});
        buttons[i]->setVisible(true);
    }
}

void LoginPanel::showQuickLogin() {
    if (!layout()) return;
    std::vector<eng::Node*> shown;
    if (FuncOpenCheck::getInstance().isOpen(FuncOpenCheck::PHONE_QUICK_LOGIN)) shown.push_back(button("btn_quick"));
    showBtn(shown);
}

void LoginPanel::showAllLoginBtn() {
    if (!layout()) return;
    FuncOpenCheck& funcs = FuncOpenCheck::getInstance();
    std::vector<eng::Node*> shown;
    if (funcs.isOpen(FuncOpenCheck::PHONE_QUICK_LOGIN)) shown.push_back(button("btn_quick"));
    if (funcs.isOpen(FuncOpenCheck::WECHAT_LOGIN)) shown.push_back(button("btn_wechat"));
    if (funcs.isOpen(FuncOpenCheck::PHONE_LOGIN)) shown.push_back(button("btn_tel"));
    // Closed functions leave no gap: with quick login closed and the others open, WeChat takes
    // -227 and phone 200.
    showBtn(shown);
}

void LoginPanel::showSdkLogin() {
    eng::Node* sdk = button("btn_sdkLogin");
    if (!sdk) return;
    // The position and the other buttons are not touched, so this neither clears nor rearranges a
    // row shown earlier.
    sdk->setVisible(PlatformManager::getInstance().getLoginType() == PlatformManager::LOGINTYPE_SDK);
}
