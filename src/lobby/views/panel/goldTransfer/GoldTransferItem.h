#pragma once

#include <string>

#include "core/view/BaseNode.h"

class GoldTransferData;

// One row of the gold-transfer panel: the source app's icon and name, the player's code and
// cut nickname there, the gold held and what it becomes here, and the transfer button, which
// asks for a confirmation (or says there is no gold to move).
class GoldTransferItem : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_gold_lobby_gt_Item";
    static constexpr const char* NO_GOLD_TEXT = "您未拥有金币";

    GoldTransferItem(const GoldTransferData& data, int transferId);
    void updateInfo(const GoldTransferData& data);
    // The source app's shown name and icon path of a transfer id (empty for an unknown one).
    static std::string appName(int transferId);
    static std::string appIcon(int transferId);
    int transferId() const { return transferId_; }

protected:
    void onLoad() override;

private:
    void confirmTransfer() const;

    int transferId_;
    int64_t held_ = 0;
};
