/*
 * Holds the game's controllers as one service of the director and sets when each is made and
 * destroyed. create() registers the service first and makes the controllers after that, so find()
 * can already give the namespace while their pointers are still empty. Callers therefore test both
 * the namespace and the controller they want.
 */
#include "phz/PHZNamespace.h"

#include "engine/core/Director.h"
#include "phz/controller/PHZBattleController.h"
#include "phz/controller/PHZDebugController.h"
#include "phz/controller/PHZGameController.h"
#include "phz/controller/PHZMQController.h"
#include "phz/controller/PHZRateController.h"
#include "phz/controller/PHZReplayController.h"
#include "phz/controller/PHZSetController.h"
#include "phz/controller/PHZSoundController.h"
#include "phz/controller/PHZTMatchController.h"
#include "phz/controller/PHZTingController.h"
#include "phz/controller/SingleGameController.h"

namespace phz {

PHZNamespace::PHZNamespace(eng::Director&) {}

// Destroyed in the reverse order of making: the queue, whose items call the controller, first.
PHZNamespace::~PHZNamespace() {
    replayCtl.reset();
    debugCtl.reset();
    tMatchCtl.reset();
    mqCtl.reset();
    tingCtl.reset();
    singleGameCtl.reset();
    soundPlayCtl.reset();
    rateCtl.reset();
    battleCtl.reset();
    gameplayCtl.reset();
    setCtl.reset();
}

PHZNamespace* PHZNamespace::find() {
    eng::Director* director = eng::Director::getInstance();
    return director ? director->findService<PHZNamespace>() : nullptr;
}

bool PHZNamespace::create() {
    eng::Director* director = eng::Director::getInstance();
    // A second call returns false and leaves the running controllers alone; so does a call without
    // a director.
    if (!director || director->findService<PHZNamespace>()) return false;
    director->service<PHZNamespace>().makeControllers();
    return true;
}

void PHZNamespace::makeControllers() {
    setCtl = std::make_unique<PHZSetController>();
    // Made before the battle, rate, single-game, timed-match and replay controllers, which take it
    // by reference: with this line after theirs they would be given an empty pointer's target.
    gameplayCtl = std::make_unique<PHZGameController>();
    battleCtl = std::make_unique<PHZBattleController>(*gameplayCtl);
    rateCtl = std::make_unique<PHZRateController>(*gameplayCtl);
    soundPlayCtl = std::make_unique<PHZSoundController>();
    singleGameCtl = std::make_unique<SingleGameController>(*gameplayCtl);
    tingCtl = std::make_unique<PHZTingController>();
    mqCtl = std::make_unique<PHZMQController>();
    tMatchCtl = std::make_unique<PHZTMatchController>(*gameplayCtl);
    debugCtl = std::make_unique<PHZDebugController>();
    replayCtl = std::make_unique<PHZReplayController>(*gameplayCtl);
}

}  // namespace phz
