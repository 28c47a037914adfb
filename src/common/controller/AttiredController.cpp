#include "common/controller/AttiredController.h"

#include <memory>
#include <stdexcept>

namespace {

AttiredController*& instanceSlot() {
    static AttiredController* instance = nullptr;
    return instance;
}

std::string idText(const Json& id) {
    if (id.is_string()) return id.get<std::string>();
    if (id.is_number_integer()) return std::to_string(id.get<long long>());
    return {};
}

}  // namespace

AttiredController& AttiredController::getInstance() {
    static std::unique_ptr<AttiredController> owned;
    if (!instanceSlot()) owned.reset(new AttiredController());
    return *instanceSlot();
}

AttiredController::AttiredController() {
    if (instanceSlot()) throw std::logic_error("singleton mode");
    instanceSlot() = this;
}

AttiredController::~AttiredController() {
    if (instanceSlot() == this) instanceSlot() = nullptr;
}

const Json* AttiredController::getAttiredData(const std::string& attiredId) const {
    const auto it = configs_.find(attiredId);
    return it == configs_.end() ? nullptr : &it->second;
}

const Json* AttiredController::getAttiredResLib(const std::string& attiredId) const {
    const auto it = resLib_.find(attiredId);
    return it == resLib_.end() || !it->is_object() ? nullptr : &*it;
}

std::string AttiredController::getImage(const Json& attiredData) {
    const auto it = attiredData.find("image");
    return it != attiredData.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void AttiredController::updateAttiredConfigs(const Json& configs) {
    if (!configs.is_array()) return;
    for (const Json& config : configs) {
        if (!config.is_object()) continue;
        const std::string id = idText(config.value("attiredId", Json()));
        if (!id.empty()) configs_[id] = config;
    }
}

void AttiredController::setAttiredResLib(const Json& library) {
    resLib_ = library.is_object() ? library : Json::object();
}

void AttiredController::clear() {
    configs_.clear();
    resLib_ = Json::object();
}
