#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/Json.h"

// The item store as the common dialogs see it: the cached item configurations and the
// well-known currency ids. A configuration not cached yet is asked for; the request waits
// until the configurations arrive through updateItemConfigs (the item store's reply to
// `item_synItemConf`). One per process; a second construction throws "singleton mode".
// Main thread only.
class ItemController {
public:
    static constexpr int COINGOLD_ID = 0;
    static constexpr int GOLD_ID = 19;
    static constexpr int RMB_ID = 106;
    static constexpr int VB_ID = 108;
    static constexpr int SCORE_ID = 2623;
    static constexpr int FUKA_ID = 12291;

    // Gets {itemConfList: [configurations in the order asked]}.
    using ConfigCallback = std::function<void(const Json& answer)>;

    static ItemController& getInstance();
    ItemController();
    ~ItemController();
    ItemController(const ItemController&) = delete;
    ItemController& operator=(const ItemController&) = delete;

    // The cached configuration, or nullptr while the store does not know the item.
    const Json* getItemConfigByID(int itemId) const;
    // At once when every id is cached; otherwise when the missing ones arrive.
    void getItemConfigWithCallBack(const std::vector<int>& itemIds, ConfigCallback callback);
    // Caches configuration records (each with `itemId`) and answers the requests they complete.
    void updateItemConfigs(const Json& configs);
    // The ids that requests are waiting for.
    std::vector<int> getPendingItemIds() const;
    void clear();
    // After every accepted login: asks the configurations of the currency items and the
    // player's whole item list.
    void processFirstLogin();

private:
    struct Request {
        std::vector<int> ids;
        ConfigCallback callback;
    };
    bool allCached(const std::vector<int>& ids) const;
    Json answerFor(const std::vector<int>& ids) const;

    std::map<int, Json> configs_;
    std::vector<Request> pending_;
};
