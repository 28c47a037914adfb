#include "club/controller/ClubRecordController.h"

#include <stdexcept>

#include "engine/core/Director.h"

ClubRecordController& ClubRecordController::getInstance() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("ClubRecordController needs a director");
    return director->service<ClubRecordController>();
}
