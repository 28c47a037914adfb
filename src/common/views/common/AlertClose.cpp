/*
 * Carries an alert request through the panel system, whose arguments are JSON records, and turns
 * it into a working dialog. packArgs() parks the two functions in a per-director staging service
 * and puts their token in the record; the registered factory calls unpackArgs() to claim them and
 * builds the panel, whose onLoad() fills the layout and binds the buttons. createStaging() and
 * registerClass() must therefore run before an alert is requested.
 */
#include "common/views/common/AlertClose.h"

#include <map>

#include "common/config/ResConfig.h"
#include "core/Global.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/util/Service.h"
#include "core/view/ViewRegistry.h"
#include "engine/draw/Label.h"
#include "record/Record.h"

namespace {

// The callbacks of alerts on their way to the screen, by the token their record carries.
struct StagedCallbacks {
    std::map<int, std::pair<AlertClose::Callback, AlertClose::Callback>> byToken;
    int lastToken = 0;
};

StagedCallbacks& staging() {
    return currentService<StagedCallbacks>();
}

// Chosen while the panel is constructed, so a later orientation change does not alter the path an
// alert was given.
std::string layoutPath() {
    const bool portrait = SceneManager::getInstance().getOrientation() == "portrait";
    return std::string(ResConfig::COMMON_LAYOUT_PATH) +
           (portrait ? "layout_common_alert_exit_portrait" : "layout_common_alert_exit");
}

PanelOptions optionsFor() {
    PanelOptions options;
    options.layoutPath = layoutPath();
    options.panelType = PanelManager::PANEL_TYPE_LV_2;
    options.singleton = false;
    return options;
}

}  // namespace

AlertClose::AlertClose(Args args)
    : BasePanel("AlertClose", optionsFor()),
      tipTxt(std::move(args.text)),
      okTxt(std::move(args.okText)),
      cancelTxt(std::move(args.cancelText)),
      okFunc(std::move(args.okFn)),
      cancelFunc(std::move(args.cancelFn)),
      keepAlert(args.keepAlert) {
    // Alerts never close by a tap beside them, whatever noClose asks.
    isShadowClose = false;
}

void AlertClose::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& record) -> std::unique_ptr<BasePanel> {
        return std::make_unique<AlertClose>(unpackArgs(record));
    });
}

void AlertClose::createStaging(eng::Director& director) {
    director.createService<StagedCallbacks>();
}

Json AlertClose::packArgs(Args args) {
    StagedCallbacks& staged = staging();
    // Counting up before use makes the first token 1 and gives each request its own, so two alerts
    // with the same text keep separate callbacks.
    const int token = ++staged.lastToken;
    staged.byToken[token] = {std::move(args.okFn), std::move(args.cancelFn)};
    return {{"text", args.text},       {"okText", args.okText},       {"cancelText", args.cancelText},
            {"noClose", args.noClose}, {"keepAlert", args.keepAlert}, {"callbacks", token}};
}

AlertClose::Args AlertClose::unpackArgs(const Json& record) {
    Args args;
    if (!record.is_object()) return args;
    args.text = Record::text(record, "text");
    args.okText = Record::text(record, "okText");
    args.cancelText = Record::text(record, "cancelText");
    args.noClose = record.value("noClose", false);
    args.keepAlert = record.value("keepAlert", false) == true;
    if (auto token = record.find("callbacks"); token != record.end() && token->is_number_integer()) {
        auto& staged = staging().byToken;
        // Claiming removes the entry, so a record unpacked a second time yields an alert with
        // empty callbacks, whose buttons can do no more than close it.
        if (auto it = staged.find(token->get<int>()); it != staged.end()) {
            args.okFn = std::move(it->second.first);
            args.cancelFn = std::move(it->second.second);
            staged.erase(it);
        }
    }
    return args;
}

void AlertClose::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    if (auto* label = dynamic_cast<eng::Label*>(root->getChildByName("txt"))) label->setString(tipTxt);
    bindButton("btn_ok", okTxt, &okFunc);
    eng::Node* cancel = root->getChildByName("btn_cancel");
    // Without a cancel caption the cancel button is hidden and not bound here, so a cancelFn
    // passed alone does not run, and OK moves to x = 0.
    if (cancelTxt.empty()) {
        if (cancel) cancel->setVisible(false);
        if (eng::Node* ok = root->getChildByName("btn_ok")) ok->setPositionX(0);
    } else {
        bindButton("btn_cancel", cancelTxt, &cancelFunc);
    }
    if (eng::Node* close = root->getChildByName("close")) {
        // The constructor's false in isShadowClose hides this button too; its click would destroy
        // the panel without running either callback, even with keepAlert set.
        close->setVisible(isShadowClose);
        NodeEx::addNodeClick(*close, [this] { destroy(); });
    }
}

void AlertClose::bindButton(const char* name, const std::string& caption, Callback* callback) {
    eng::Node* button = layout()->getChildByName(name);
    if (!button) return;
    if (!caption.empty()) {
        if (auto* label = dynamic_cast<eng::Label*>(button->getChildByName("txt"))) label->setString(caption);
    }
    // The pointer refers to a member of this panel, so the function is read at the click, not at
    // binding time.
    NodeEx::addNodeClick(*button, [this, callback] { onButton(callback); });
}

void AlertClose::onButton(Callback* callback) {
    // The panel goes at the frame's removal point; the callback is copied before that.
    const Callback fn = *callback;
    if (!keepAlert) destroy();
    if (fn) tryCall(fn);
}
