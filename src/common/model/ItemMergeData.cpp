#include "common/model/ItemMergeData.h"

namespace {

const Json& listField(const Json& record, const char* key) {
    static const Json empty = Json::array();
    if (!record.is_object()) return empty;
    const auto it = record.find(key);
    return it != record.end() && it->is_array() ? *it : empty;
}

int64_t integerField(const Json& record, const char* key, int64_t fallback) {
    if (!record.is_object()) return fallback;
    const auto it = record.find(key);
    return it != record.end() && it->is_number_integer() ? it->get<int64_t>() : fallback;
}

}  // namespace

ItemMergeData::ItemMergeData(Json record) : serverData(std::move(record)) {}

int64_t ItemMergeData::getGoodId() const {
    return integerField(serverData, "goodsVaryId", -1);
}

int ItemMergeData::getItemId() const {
    return static_cast<int>(integerField(serverData, "itemId", -1));
}

const Json& ItemMergeData::getCostList() const {
    return listField(serverData, "costGoods");
}

const Json& ItemMergeData::getGainList() const {
    return listField(serverData, "gainGoods");
}
