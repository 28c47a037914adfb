#include "common/controller/LoginController.h"

#include <stdexcept>

#include "common/controller/HostController.h"
#include "common/model/UserData.h"
#include "core/message/MessageCenter.h"
#include "engine/core/Director.h"

LoginController& LoginController::getInstance() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("LoginController needs a director");
    return director->service<LoginController>();
}

LoginController::LoginController(eng::Director& director) : director_(director) {}

LoginController::~LoginController() = default;

std::string LoginController::getCurUserID() const {
    return curUser_ ? curUser_->getUserId() : std::string();
}

void LoginController::startLogin() {
    const auto [host, port] = HostController::getInstance().getK8sHost();
    if (gatewaySuffix_.empty()) gatewaySuffix_ = host + ":" + std::to_string(port);
    MessageCenter::getInstance().createNetClient(
        host, port,
        [&director = director_](bool ok) {
            // The stream client may outlive this controller while the director shuts down.
            if (auto* self = director.findService<LoginController>(); self && ok) self->onConnect();
        },
        MessageCenter::NET_TYPE_GRPC, MessageCenter::DEFAULT_GRPC);
}

void LoginController::onConnect() {}
