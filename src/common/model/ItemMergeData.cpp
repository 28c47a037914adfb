/*
 * Reads ids and amount lists from the held record on every call, so a changed serverData shows at
 * once; the lists are returned by reference.
 */
#include "common/model/ItemMergeData.h"

#include "record/Record.h"

ItemMergeData::ItemMergeData(Json record) : serverData(std::move(record)) {}

int64_t ItemMergeData::getGoodId() const {
    return Record::int64(serverData, "goodsVaryId", -1);
}

int ItemMergeData::getItemId() const {
    return Record::integer(serverData, "itemId", -1);
}

const Json& ItemMergeData::getCostList() const {
    return Record::list(serverData, "costGoods");
}

const Json& ItemMergeData::getGainList() const {
    return Record::list(serverData, "gainGoods");
}
