/*
 * Keeps message names and handlers under integer ids. setPkg fills the two name maps together so
 * that lookups work both ways, while handlers sit in their own map and need no registered message.
 */
#include "core/net/PkgMap.h"

#include <stdexcept>

#include "core/Global.h"

namespace {
constexpr const char* kTag = "PkgMap";
}

bool PkgMap::setPkg(int id, const std::string& message) {
    if (messages_.count(id)) {
        printLog(kTag, "map exsit a proto obj by msgID:%d", id);
        return false;
    }
    // Only the id was checked, so a name registered again under another id resolves to the newer
    // id.
    messages_[id] = message;
    ids_[message] = id;
    return true;
}

bool PkgMap::setPkgHandler(int id, Handler fn) {
    if (!fn) throw std::invalid_argument("handler must be a function");
    if (handlers_.count(id)) {
        printLog(kTag, "already register handler for package:%d", id);
        return false;
    }
    handlers_[id] = std::move(fn);
    return true;
}

std::optional<int> PkgMap::getTypeByPkg(const std::string& message) const {
    auto it = ids_.find(message);
    if (it == ids_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> PkgMap::getPkgByType(int id) const {
    auto it = messages_.find(id);
    if (it == messages_.end()) return std::nullopt;
    return it->second;
}

const PkgMap::Handler* PkgMap::getPkgHandler(int id) const {
    auto it = handlers_.find(id);
    // The pointer aims into the map and stays valid while it lives, as entries are neither
    // replaced nor erased.
    return it == handlers_.end() ? nullptr : &it->second;
}
