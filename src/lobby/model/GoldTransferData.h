#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"

// The last offers reply of the gold transfer: the offers by transfer id in reply order and
// the deadline in seconds.
class GoldTransferData {
public:
    // `wechatBindWanted`: the player has no WeChat binding and may make one, so an empty offer
    // list still leaves the entry open (the binding may find accounts).
    GoldTransferData(const Json& reply, bool wechatBindWanted);

    // {transferInfoList: {id text: offer}, deadline: seconds}.
    const Json& getServerData() const { return serverData_; }
    bool isDisableFunction() const { return isDisable_; }
    const std::vector<int>& getTransferIds() const { return ids_; }
    const Json& getTransferInfoList() const;
    std::optional<int64_t> getDeadline() const;

    std::string getCode(int transferId) const;
    // The first five characters and ".." when there are more.
    std::string getNickName(int transferId) const;
    std::optional<int64_t> getTransferItem(int transferId) const;
    std::optional<int64_t> getGainItem(int transferId) const;
    void setTransferGoldById(int transferId, int64_t num);
    void setGainItemById(int transferId, int64_t num);

private:
    const Json* offer(int transferId) const;
    std::optional<int64_t> amount(int transferId, const char* key) const;
    void setAmount(int transferId, const char* key, int64_t num);

    Json serverData_;
    std::vector<int> ids_;
    bool isDisable_ = false;
};
