/*
 * Shows one source app's account and gold, and starts the transfer after a confirmation. The
 * transfer id given at construction is the key for the name, icon, code and amounts. Each info
 * update also stores the held amount, which the button's handler checks later.
 */
#include "lobby/views/panel/goldTransfer/GoldTransferItem.h"

#include "common/views/DisplayUtils.h"
#include "config/PlatformSettings.h"
#include "core/ext/NodeEx.h"
#include "engine/draw/Label.h"
#include "lobby/config/LobbyResConfig.h"
#include "lobby/controller/GoldTransferController.h"
#include "lobby/model/GoldTransferData.h"
#include "lobby/views/common/LobbyPicture.h"

namespace {

// A missing row, or a child that is absent or not a label, is passed over, so callers need no
// checks of their own.
void setText(eng::Node* row, const char* name, const std::string& text) {
    if (auto* label = row ? dynamic_cast<eng::Label*>(row->getChildByName(name)) : nullptr) label->setString(text);
}

}  // namespace

GoldTransferItem::GoldTransferItem(const GoldTransferData& data, int transferId)
    : BaseNode("GoldTransferItem", LAYOUT_PATH), transferId_(transferId) {
    // Everything is looked up by transferId_, so it has to be set before this call.
    updateInfo(data);
}

std::string GoldTransferItem::appName(int transferId) {
    switch (transferId) {
        case GoldTransferController::FIRST_APP:
            return kGoldTransferSettings.firstAppName;
        case GoldTransferController::SECOND_APP:
            return kGoldTransferSettings.secondAppName;
        default:
            return {};
    }
}

std::string GoldTransferItem::appIcon(int transferId) {
    const char* icon = transferId == GoldTransferController::FIRST_APP    ? "panel/goldTransfer/lobby_gt_game1.png"
                       : transferId == GoldTransferController::SECOND_APP ? "panel/goldTransfer/lobby_gt_game2.png"
                                                                          : nullptr;
    return icon ? std::string(LobbyResConfig::LOBBY_RES_ROOT) + icon : std::string();
}

void GoldTransferItem::onLoad() {
    eng::Node* row = layout() ? layout()->getChildByName("gt_item") : nullptr;
    if (eng::Node* button = row ? row->getChildByName("convert_btn") : nullptr)
        NodeEx::addNodeClick(*button, [this] { confirmTransfer(); });
}

void GoldTransferItem::updateInfo(const GoldTransferData& data) {
    eng::Node* root = layout() ? layout()->getChildByName("gt_item") : nullptr;
    if (!root) return;
    // An amount the data lacks counts as 0, which makes the button answer with the no-gold alert.
    held_ = data.getTransferItem(transferId_).value_or(0);
    const std::string icon = appIcon(transferId_);
    // For an unknown id the picture stays as it was, while the name is set to an empty text.
    if (!icon.empty()) LobbyPicture::set(root->getChildByName("gt_game"), icon);
    setText(root, "gt_game_name", appName(transferId_));
    setText(root, "gt_id", "ID:" + data.getCode(transferId_));
    setText(root, "gt_username", data.getNickName(transferId_));
    setText(root, "gt_transferred_gold", std::to_string(held_));
    setText(root, "gt_get_gold", std::to_string(data.getGainItem(transferId_).value_or(0)));
}

void GoldTransferItem::confirmTransfer() const {
    // This tests the amount from the last updateInfo, the same one the row shows.
    if (held_ == 0) {
        DisplayUtils::openAlert(NO_GOLD_TEXT);
        return;
    }
    // The callback captures a copy of the id and not `this`, so it still works if the row is gone
    // when the player confirms.
    const int id = transferId_;
    DisplayUtils::openAlert(
        "你确定要转移：" + appName(id) + "的金币吗？\n（转移后将无法再转回）", "确认",
        [id] { GoldTransferController::getInstance().doItemTransfer(id); }, "取消");
}
