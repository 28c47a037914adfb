#include "club/controller/ClubCreateClubController.h"

#include <stdexcept>

#include "engine/core/Director.h"

ClubCreateClubController& ClubCreateClubController::getInstance() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("ClubCreateClubController needs a director");
    return director->service<ClubCreateClubController>();
}
