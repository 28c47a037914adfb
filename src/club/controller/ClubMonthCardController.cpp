#include "club/controller/ClubMonthCardController.h"

#include <stdexcept>

#include "engine/core/Director.h"

ClubMonthCardController& ClubMonthCardController::getInstance() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("ClubMonthCardController needs a director");
    return director->service<ClubMonthCardController>();
}
