#include "common/controller/ItemController.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "core/Global.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"

namespace {
ItemController*& instanceSlot() {
    static ItemController* instance = nullptr;
    return instance;
}
}  // namespace

ItemController& ItemController::getInstance() {
    static std::unique_ptr<ItemController> owned;
    if (!instanceSlot()) owned.reset(new ItemController());
    return *instanceSlot();
}

ItemController::ItemController() {
    if (instanceSlot()) throw std::logic_error("singleton mode");
    instanceSlot() = this;
}

ItemController::~ItemController() {
    if (instanceSlot() == this) instanceSlot() = nullptr;
}

const Json* ItemController::getItemConfigByID(int itemId) const {
    const auto it = configs_.find(itemId);
    return it == configs_.end() ? nullptr : &it->second;
}

bool ItemController::allCached(const std::vector<int>& ids) const {
    return std::all_of(ids.begin(), ids.end(), [this](int id) { return configs_.count(id) > 0; });
}

Json ItemController::answerFor(const std::vector<int>& ids) const {
    Json list = Json::array();
    for (int id : ids) {
        if (const Json* config = getItemConfigByID(id)) list.push_back(*config);
    }
    return {{"itemConfList", list}};
}

void ItemController::getItemConfigWithCallBack(const std::vector<int>& itemIds, ConfigCallback callback) {
    if (!callback) return;
    if (allCached(itemIds)) {
        tryCall(callback, answerFor(itemIds));
        return;
    }
    pending_.push_back({itemIds, std::move(callback)});
}

void ItemController::updateItemConfigs(const Json& configs) {
    if (!configs.is_array()) return;
    for (const Json& config : configs) {
        if (config.is_object() && config.contains("itemId") && config["itemId"].is_number_integer()) {
            configs_[config["itemId"].get<int>()] = config;
        }
    }
    std::vector<Request> ready;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (allCached(it->ids)) {
            ready.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Callbacks may ask again; they see a consistent list.
    for (Request& request : ready) tryCall(request.callback, answerFor(request.ids));
}

std::vector<int> ItemController::getPendingItemIds() const {
    std::vector<int> ids;
    for (const Request& r : pending_) {
        for (int id : r.ids) {
            if (!configs_.count(id) && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
        }
    }
    return ids;
}

void ItemController::clear() {
    configs_.clear();
    pending_.clear();
}

void ItemController::processFirstLogin() {
    MessageCenter& center = MessageCenter::getInstance();
    center.sendMsg(&GrpcDefines::item_synItemConf,
                   {{"itemIds", Json::array({COINGOLD_ID, GOLD_ID, SCORE_ID, VB_ID, FUKA_ID})}});
    center.sendMsg(&GrpcDefines::item_synAllItems, Json::object());
}
