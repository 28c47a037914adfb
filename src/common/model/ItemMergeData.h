#pragma once

#include "core/Json.h"

// One merge recipe as the item service sends it: its id, the kind whose detail lists it, and
// what one merge costs and yields. Read-only for the screens; the item store keeps them.
class ItemMergeData {
public:
    explicit ItemMergeData(Json record = nullptr);

    // `goodsVaryId`; -1 without a record or id.
    int64_t getGoodId() const;
    // `itemId` of the kind whose detail lists the recipe; -1 when missing.
    int getItemId() const;
    // `costGoods` and `gainGoods`: Item amounts, an empty list when missing.
    const Json& getCostList() const;
    const Json& getGainList() const;

    Json serverData;
};
