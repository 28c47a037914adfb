/*
 * Serves reads and writes of the user's stored entries from a JSON object held by ClubManager,
 * going to the server for the rest. A write and a multi-key read fill that cache when their reply
 * arrives, a single-key read only consults it, and a deletion empties it before the request
 * leaves. Answers found in the cache are handed to NativeBridge's async rather than given inside
 * the call, so callers can treat both routes as asynchronous.
 */
#include "club/message/ClubClientData.h"

#include "club/message/ClubMessage.h"
#include "club/model/ClubManager.h"
#include "core/message/GrpcDefines.h"
#include "sdk/NativeBridge.h"

namespace {

Json& cache() {
    return ClubManager::getInstance().clientData();
}

// Only text keys and values are entries of the store; anything else in a reply is skipped.
bool readEntry(const Json& entry, std::string& key, std::string& value) {
    if (!entry.is_object()) return false;
    const auto k = entry.find("key");
    const auto v = entry.find("value");
    if (k == entry.end() || !k->is_string() || v == entry.end() || !v->is_string()) return false;
    key = k->get<std::string>();
    value = v->get<std::string>();
    return true;
}

// The pointer refers into `reply` and is good only as long as that lives. Null means no list at
// all, which callers tell apart from an empty one.
const Json* clientDataList(const Json& reply) {
    if (!reply.is_object()) return nullptr;
    const auto it = reply.find("clientData");
    return it != reply.end() && it->is_array() ? &*it : nullptr;
}

Json keyList(const std::vector<std::string>& keys) {
    Json list = Json::array();
    for (const std::string& k : keys) list.push_back(k);
    return list;
}

}  // namespace

void clubSetClientData(const std::string& key, const std::string& value, std::function<void()> callback) {
    const Json body{{"clientData", Json::array({{{"key", key}, {"value", value}}})}};
    clubSendWithCallback(GrpcDefines::room_setClientData, body,
                         [key, value, callback = std::move(callback)](const Json&) {
                             // The cache changes only once the reply is in; until then a read of
                             // this key still finds the earlier cached value, if there was one.
                             cache()[key] = value;
                             if (callback) callback();
                         });
}

void clubGetClientData(const std::string& key, ClubClientData::ValueCallback callback) {
    if (!callback) callback = [](const std::string&) {};
    const Json& cached = cache();
    if (const auto it = cached.find(key); it != cached.end() && it->is_string()) {
        // The text is copied into the closure because the cache entry may be overwritten or erased
        // before the task runs.
        NativeBridge::getInstance().async([callback, value = it->get<std::string>()] { callback(value); });
        return;
    }
    clubSendWithCallback(GrpcDefines::room_getClientData, Json{{"keys", Json::array({key})}},
                         [callback](const Json& reply) {
                             const Json* list = clientDataList(reply);
                             // The emptiness test must come before front(), which needs at least
                             // one element.
                             if (!list || list->empty()) return;
                             std::string k, v;
                             if (readEntry(list->front(), k, v)) callback(v);
                         });
}

void clubGetClientDataWithMulti(const std::vector<std::string>& keys, ClubClientData::MapCallback callback,
                                std::function<void()> onNoList) {
    if (!callback) callback = [](const Json&) {};
    Json found = Json::object();
    std::vector<std::string> missing;
    const Json& cached = cache();
    for (const std::string& key : keys) {
        const auto it = cached.find(key);
        if (it != cached.end() && it->is_string()) {
            found[key] = *it;
        } else {
            missing.push_back(key);
        }
    }
    // An empty `keys` also ends here and is answered with an empty object, without a request.
    if (missing.empty()) {
        NativeBridge::getInstance().async([callback, found] { callback(found); });
        return;
    }
    // The closure is mutable because it merges the reply into its own copy of `found`. With keys a
    // and b and only a cached, the request names b and the callback gets both.
    clubSendWithCallback(GrpcDefines::room_getClientData, Json{{"keys", keyList(missing)}},
                         [callback, found, onNoList](const Json& reply) mutable {
                             const Json* list = clientDataList(reply);
                             // An empty list does not count as missing: it still runs `callback`
                             // with the cached entries. Without a list and without `onNoList`,
                             // neither function runs.
                             if (!list) {
                                 if (onNoList) onNoList();
                                 return;
                             }
                             for (const Json& entry : *list) {
                                 std::string k, v;
                                 if (!readEntry(entry, k, v)) continue;
                                 found[k] = v;
                                 cache()[k] = v;
                             }
                             callback(found);
                         });
}

void clubDeleteClientData(const std::vector<std::string>& keys, std::function<void(const Json&)> callback) {
    Json& cached = cache();
    // Erasing first means that a read made before the server answers asks the server instead of
    // returning the old value. A key the cache does not hold is simply passed over here and still
    // sent.
    for (const std::string& key : keys) cached.erase(key);
    clubSendWithCallback(GrpcDefines::room_deleteClientData, Json{{"keys", keyList(keys)}},
                         [callback = std::move(callback)](const Json& reply) {
                             if (callback) callback(reply);
                         });
}
