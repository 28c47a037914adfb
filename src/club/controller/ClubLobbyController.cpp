#include "club/controller/ClubLobbyController.h"

#include <stdexcept>

#include "engine/core/Director.h"

ClubLobbyController& ClubLobbyController::getInstance() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("ClubLobbyController needs a director");
    return director->service<ClubLobbyController>();
}
