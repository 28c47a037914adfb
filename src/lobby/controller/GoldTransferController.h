#pragma once

#include <memory>
#include <optional>

#include "core/Json.h"
#include "core/util/Service.h"
#include "lobby/model/GoldTransferData.h"

namespace eng {
class Director;
}

// The one-way transfer of gold from the maker's other apps: fetches the offers (on every
// login, after a WeChat binding and after each transfer), decides whether the gold lobby's
// entry shows, and asks for one transfer at a time. One per director (getInstance), main
// thread only.
class GoldTransferController : public Service<GoldTransferController> {
public:
    static constexpr const char* TAG = "GoldTransferController";
    static constexpr const char* PANEL = "lobby.views.panel.goldTransfer.GoldTransferPanel";
    static constexpr int FIRST_APP = 1000;
    static constexpr int SECOND_APP = 1001;
    static constexpr const char* DONE_TEXT = "转移财富成功！转移共获得金币：";

    explicit GoldTransferController(eng::Director& director);
    static void registerListeners();

    // Nothing in the App Store's review mode.
    void getItemTransferInfo();
    void processItemTransferInfo(const Json& reply);
    // True while the entry must stay hidden.
    bool checkTransferInfo() const;
    void doItemTransfer(int transferId);
    void doItemTransferReply(const Json& reply);
    GoldTransferData* getGTData() const { return goldTransferData.get(); }
    std::optional<int> getCurrentTransferId() const { return currentTransferId; }
    void openGoldTransferPanel();

private:
    std::unique_ptr<GoldTransferData> goldTransferData;
    std::optional<int> currentTransferId;
};
