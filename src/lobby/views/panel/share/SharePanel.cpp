/*
 * Offers a piece of content to the share channels that are switched on. open passes the content
 * kind and its data through the panel manager as Json, and the registered factory unpacks them
 * into the panel. On load each channel is checked against its switch, the closed ones are hidden
 * and the rest are spread in a row. A tap sends the stored kind and data to the share controller
 * with the tapped channel.
 */
#include "lobby/views/panel/share/SharePanel.h"

#include "common/controller/FuncOpenCheck.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/draw/Label.h"
#include "lobby/controller/ShareController.h"

namespace {

// Ties a button and its caption to the channel number given to the share controller and the switch
// that opens it.
struct Channel {
    const char* button;
    const char* caption;
    int channel;
    int func;
};
// The order here is the order of the buttons from left to right.
constexpr Channel kChannels[] = {{"btn_wechat", "txt_1", ShareController::SHARE_WECHAT, FuncOpenCheck::WECHAT_SHARE},
                                 {"btn_qq", "txt_2", ShareController::SHARE_QQ, FuncOpenCheck::QQ_SHARE},
                                 {"btn_quillo", "txt_3", ShareController::SHARE_QUILLO, FuncOpenCheck::QUILLO_SHARE}};

PanelOptions options() {
    PanelOptions o;
    // The orientation is read while the panel is constructed; a later turn of the screen doesn't
    // change the layout.
    o.layoutPath = SceneManager::getInstance().getOrientation() == "portrait" ? SharePanel::PORTRAIT_LAYOUT_PATH
                                                                              : SharePanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

}  // namespace

SharePanel::SharePanel(int shareFunType, Json shareData)
    : BasePanel("SharePanel", options()), _shareFunType(shareFunType), _shareData(std::move(shareData)) {}

void SharePanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        const Json kind = args.is_object() ? args.value("shareFuncType", Json()) : Json();
        // A kind that is absent or not an integer falls back to 1, and missing data is passed on
        // as null.
        return std::make_unique<SharePanel>(kind.is_number_integer() ? kind.get<int>() : 1,
                                            args.is_object() ? args.value("data", Json()) : Json());
    });
}

void SharePanel::open(int shareFunType, const Json& shareData) {
    PanelManager::getInstance().createPanel(MODULE_PATH, {}, true, false,
                                            {{"shareFuncType", shareFunType}, {"data", shareData}});
}

float SharePanel::buttonX(int i, int k) {
    // Buttons stand 200 apart around x = -23, whatever their number. One button sits at -23, two
    // at -123 and 77, three at -223, -23 and 177.
    return -(k - 1) * 100.f - 23.f + 200.f * i;
}

void SharePanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    if (auto* title = dynamic_cast<eng::Label*>(root->getChildByPath("title/txt"))) {
        title->setString(ShareController::getTitleImgByType(_shareFunType));
    }
    if (eng::Node* close = root->getChildByName("close")) NodeEx::addNodeClick(*close, [this] { destroy(); });
    std::vector<const Channel*> shown;
    for (const Channel& c : kChannels) {
        eng::Node* button = root->getChildByName(c.button);
        eng::Node* caption = root->getChildByName(c.caption);
        const bool open = FuncOpenCheck::getInstance().isOpen(c.func);
        if (button) button->setVisible(open);
        if (caption) caption->setVisible(open);
        // Only an open channel with a button in the layout counts for the row, so the others leave
        // no gap.
        if (!open || !button) continue;
        shown.push_back(&c);
        // The channel number is copied into the handler, while kind and data are read from the
        // panel, so the share has to come before destroy.
        NodeEx::addNodeClick(*button, [this, channel = c.channel] {
            ShareController::getInstance().share(channel, _shareFunType, _shareData);
            destroy();
        });
    }
    // Places are given in a second pass, because each x depends on how many channels turned out to
    // be open.
    const int k = static_cast<int>(shown.size());
    for (int i = 0; i < k; ++i) {
        const float x = buttonX(i, k);
        if (eng::Node* b = root->getChildByName(shown[i]->button)) b->setPositionX(x);
        if (eng::Node* t = root->getChildByName(shown[i]->caption)) t->setPositionX(x);
    }
}
