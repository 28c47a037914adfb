#include "phz/PHZNamespace.h"

#include "engine/core/Director.h"
#include "phz/controller/PHZGameController.h"
#include "phz/controller/PHZMQController.h"
#include "phz/controller/PHZReplayController.h"
#include "phz/controller/PHZTingController.h"

namespace phz {

PHZNamespace::PHZNamespace(eng::Director&) {}

// Destroyed in the reverse order of making: the queue, whose items call the controller, first.
PHZNamespace::~PHZNamespace() {
    replayCtl.reset();
    mqCtl.reset();
    tingCtl.reset();
    gameplayCtl.reset();
}

PHZNamespace* PHZNamespace::find() {
    eng::Director* director = eng::Director::getInstance();
    return director ? director->findService<PHZNamespace>() : nullptr;
}

bool PHZNamespace::create() {
    eng::Director* director = eng::Director::getInstance();
    if (!director || director->findService<PHZNamespace>()) return false;
    director->service<PHZNamespace>().makeControllers();
    return true;
}

void PHZNamespace::makeControllers() {
    gameplayCtl = std::make_unique<PHZGameController>();
    tingCtl = std::make_unique<PHZTingController>();
    mqCtl = std::make_unique<PHZMQController>();
    replayCtl = std::make_unique<PHZReplayController>(*gameplayCtl);
}

}  // namespace phz
