/*
 * Runs the identity-card form: it checks each box when editing ends, shows the result beside it
 * and hands both texts to UserInfoController on a tap. The tips are cleared when editing begins
 * again. They are set through showNameTip and showIDTip, the same two methods BindCNIDView offers
 * to the controller, so local checks and outside messages share the same labels.
 */
#include "lobby/views/panel/userInfo/BindCNIDPanel.h"

#include <algorithm>

#include "common/model/ItemData.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/util/StringUtil.h"
#include "engine/draw/Label.h"
#include "engine/draw/Texture2D.h"
#include "engine/ui/EditBox.h"
#include "lobby/controller/UserInfoController.h"
#include "lobby/views/panel/userInfo/UserInfoDialogs.h"

namespace {

// The font gives its own line height (read from the painted lines); the spacing makes up the
// rest.
void setLineHeight(eng::Label& label) {
    const auto& picture = label.getTexture();
    const int lines = label.getStringNumLines();
    if (!picture || lines <= 0 || label.getRenderedFontSize() <= 0) return;
    // The picture is measured in rendered pixels, the spacing in the label's own font units. With
    // a font size of 30 rendered at 60, the factor is 0.5; a picture 160 high with 2 lines gives
    // 160 * 0.5 / 2 = 40 per line, and the spacing becomes 51 - 40 = 11. A font with taller lines
    // than 51 gets a negative spacing.
    const float toPoints = static_cast<float>(label.getFontSize()) / static_cast<float>(label.getRenderedFontSize());
    const float natural = picture->height() * toPoints / static_cast<float>(lines);
    label.setLineSpacing(BindCNIDPanel::NOTICE_LINE_HEIGHT - natural);
}

}  // namespace

// Arguments that are not an array, such as none at all, become an empty array, so rewards_ can be
// read as a list.
BindCNIDPanel::BindCNIDPanel(const Json& rewards)
    : BasePanel("BindCNIDPanel", UserInfoDialogs::dialogOptions(LAYOUT_PATH)),
      rewards_(rewards.is_array() ? rewards : Json::array()) {}

void BindCNIDPanel::registerClass() {
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) { return std::make_unique<BindCNIDPanel>(args); });
}

// A missing layout or box reads as empty text, the same as a box left blank.
std::string BindCNIDPanel::editText(const char* name) const {
    auto* box = layout() ? dynamic_cast<eng::EditBox*>(layout()->getChildByName(name)) : nullptr;
    return box ? box->getText() : std::string();
}

void BindCNIDPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    if (eng::Node* close = root->getChildByName("close")) NodeEx::addNodeClick(*close, [this] { destroy(); });
    if (auto* notice = dynamic_cast<eng::Label*>(root->getChildByName("tips"))) setLineHeight(*notice);
    UserInfoDialogs::showRewards(root, UserInfoDialogs::itemsOf(rewards_));
    // The card number goes first, whatever order the boxes were filled in.
    if (eng::Node* bind = root->getChildByName("btn"))
        NodeEx::addNodeClick(*bind, [this] {
            UserInfoController::getInstance().bindIDCards(editText("edit_id"), editText("edit_name"));
        });
    if (auto* name = dynamic_cast<eng::EditBox*>(root->getChildByName("edit_name"))) {
        name->addEventListener([this](eng::EditBox& box, eng::EditBox::EventType type) {
            if (type == eng::EditBox::EventType::ENDED) {
                showNameTip(StringUtil::isContainBindwords(box.getText()) ? "包含敏感词" : "");
            } else if (type == eng::EditBox::EventType::BEGAN) {
                showNameTip("");
                // Must follow showNameTip, which shows the icon for an empty tip when the box
                // already holds a name; during editing the icon has to stay hidden.
                UserInfoDialogs::setShown(layout(), "icon", false);
            }
        });
    }
    if (auto* id = dynamic_cast<eng::EditBox*>(root->getChildByName("edit_id"))) {
        id->addEventListener([this](eng::EditBox& box, eng::EditBox::EventType type) {
            if (type == eng::EditBox::EventType::ENDED)
                showIDTip(StringUtil::isChinaID(box.getText()) ? "" : "身份证号错误");
            else if (type == eng::EditBox::EventType::BEGAN)
                showIDTip("");
        });
    }
}

void BindCNIDPanel::showNameTip(const std::string& text) {
    UserInfoDialogs::setText(layout(), "tips1", text);
    UserInfoDialogs::setShown(layout(), "tips1", true);
    // The icon marks a name without complaint: it needs an empty tip and some text in the box, so
    // a blank name gets neither tip text nor icon.
    UserInfoDialogs::setShown(layout(), "icon", text.empty() && !editText("edit_name").empty());
}

void BindCNIDPanel::showIDTip(const std::string& text) {
    UserInfoDialogs::setText(layout(), "tips2", text);
    UserInfoDialogs::setShown(layout(), "tips2", true);
}
