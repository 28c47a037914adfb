#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/view/BasePanel.h"

class GoldTransferItem;
class ItemData;

// The gold-transfer panel: the rules with the deadline, one row per source app (rows are kept
// when a later reply lacks their source), and the WeChat block with its rewards while the
// player could bind WeChat to find accounts. With WeChat bound and no offers it says so and
// closes.
class GoldTransferPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.goldTransfer.GoldTransferPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_gold_lobby_gt_panel";
    static constexpr float ROW_PITCH = 140.f;
    static constexpr const char* NO_WEALTH_TEXT = "抱歉，您没有可转移财富。";

    GoldTransferPanel();
    static void registerClass();
    // "YYYY年MM月DD日HH点" of a deadline in seconds, in the device's time zone.
    static std::string deadlineText(int64_t deadline);
    void updateItem();
    void updateWechatReward(const std::vector<std::unique_ptr<ItemData>>& rewards);
    const std::map<int, GoldTransferItem*>& rows() const { return goldTransferItems; }

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    std::map<int, GoldTransferItem*> goldTransferItems;
};
