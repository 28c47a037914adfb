/*
 * Shows the nickname dialog with the cost of a change and hands the typed name to
 * UserInfoController. The price becomes an item record at construction, when the panel arguments
 * arrive; nodes are first touched in onLoad. The "tips1" and "tips2" texts are driven both from
 * inside the dialog and through the ModifyNickView interface.
 */
#include "lobby/views/panel/userInfo/ModifyNickPanel.h"

#include "common/controller/ItemController.h"
#include "common/model/ItemData.h"
#include "common/views/DisplayUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/util/StringUtil.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/EditBox.h"
#include "lobby/controller/UserInfoController.h"
#include "lobby/views/panel/userInfo/UserInfoDialogs.h"

// Anything but a JSON object leaves price_ null; the dialog still opens, and showPrice then leaves
// the icon, amount and mark alone.
ModifyNickPanel::ModifyNickPanel(const Json& price)
    : BasePanel("ModifyNickPanel", UserInfoDialogs::dialogOptions(LAYOUT_PATH)),
      price_(price.is_object() ? ItemController::getInstance().getItemDataByInfo(price) : nullptr) {}

void ModifyNickPanel::registerClass() {
    PanelManager::createPanelClass(MODULE_PATH,
                                   [](const Json& args) { return std::make_unique<ModifyNickPanel>(args); });
}

void ModifyNickPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    if (eng::Node* close = root->getChildByName("close")) NodeEx::addNodeClick(*close, [this] { destroy(); });
    auto* edit = dynamic_cast<eng::EditBox*>(root->getChildByName("edit"));
    if (edit) {
        edit->addEventListener([this](eng::EditBox& box, eng::EditBox::EventType type) {
            if (type == eng::EditBox::EventType::ENDED) {
                // Ending an edit without such a word writes an empty string, so an earlier warning
                // does not linger.
                showTips(StringUtil::isContainBindwords(box.getText()) ? "包含敏感词" : "");
            } else if (type == eng::EditBox::EventType::BEGAN) {
                UserInfoDialogs::setText(layout(), "tips1", "");
            }
        });
    }
    if (eng::Node* button = root->getChildByName("btn")) {
        // The handler keeps a node reference and resolves it on each click. With no edit box it
        // passes nullopt, which is distinct from an empty name.
        NodeEx::addNodeClick(*button, [ref = edit ? edit->getRef() : eng::NodeRef()] {
            auto* box = dynamic_cast<eng::EditBox*>(ref.get());
            UserInfoController::getInstance().modifyNickName(box ? std::optional(box->getText()) : std::nullopt);
        });
    }
    showPrice();
}

void ModifyNickPanel::showPrice() {
    eng::Node* root = layout();
    if (!price_ || !root) return;
    if (eng::Node* icon = root->getChildByName("icon")) {
        icon->removeAllChildren();
        auto sprite = DisplayUtils::getItemIcon(price_->getItemId(), eng::Size{ICON_SIZE, ICON_SIZE});
        sprite->setPosition({icon->getContentSize().width / 2, icon->getContentSize().height / 2});
        icon->addChild(std::move(sprite));
    }
    UserInfoDialogs::setText(root, "txt2", std::to_string(price_->getCount()));
    // Holding exactly the price is enough: at a price of 100, a holding of 99 turns the mark on
    // and 100 does not.
    if (ItemController::getInstance().getItemCount(price_->getItemId()) < price_->getCount()) showLackMoney(true);
}

void ModifyNickPanel::showTips(const std::string& text) {
    UserInfoDialogs::setText(layout(), "tips1", text);
    UserInfoDialogs::setShown(layout(), "tips1", true);
}

void ModifyNickPanel::showLackMoney(bool lacking) {
    UserInfoDialogs::setShown(layout(), "tips2", lacking);
}
