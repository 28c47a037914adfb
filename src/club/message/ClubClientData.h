#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Json.h"

// The server's per-user key-value store, read through the club manager's client-data cache.
// Keys and values are text. Main thread only.
namespace ClubClientData {
using ValueCallback = std::function<void(const std::string& value)>;
using MapCallback = std::function<void(const Json& values)>;
}  // namespace ClubClientData

// Writes one key; whatever the reply's status, the cache then holds the value and the
// callback (optional) runs.
void clubSetClientData(const std::string& key, const std::string& value, std::function<void()> callback = {});
// A cached key answers on the next tick; otherwise the server is asked for that key alone and
// the callback runs only when the reply lists it. Does not fill the cache.
void clubGetClientData(const std::string& key, ClubClientData::ValueCallback callback);
// Cached keys answer from the cache; the missing ones are asked in one request and cached.
// The callback gets a map of the keys found (none when the reply carries no list).
// `onNoList` (optional) runs in place of `callback` when the server's reply carries no list.
void clubGetClientDataWithMulti(const std::vector<std::string>& keys, ClubClientData::MapCallback callback,
                                std::function<void()> onNoList = {});
// Drops the keys from the cache at once, then asks the server to delete them.
void clubDeleteClientData(const std::vector<std::string>& keys, std::function<void(const Json& reply)> callback = {});
