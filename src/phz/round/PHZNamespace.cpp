/*
 * Builds the game's controllers and ties their lifetime to a director's service. Creation has two
 * steps: the director registers an empty namespace, then makeControllers fills it. Destruction
 * undoes the filling in reverse.
 */
#include "phz/round/PHZNamespace.h"

#include "engine/core/Director.h"
#include "phz/round/controller/PHZBattleController.h"
#include "phz/round/controller/PHZDebugController.h"
#include "phz/round/controller/PHZGameController.h"
#include "phz/round/controller/PHZMQController.h"
#include "phz/round/controller/PHZRateController.h"
#include "phz/round/controller/PHZReplayController.h"
#include "phz/round/controller/PHZSetController.h"
#include "phz/round/controller/PHZSoundController.h"
#include "phz/round/controller/PHZTMatchController.h"
#include "phz/round/controller/PHZTingController.h"
#include "phz/round/controller/SingleGameController.h"

namespace phz {

PHZNamespace::PHZNamespace(eng::Director&) {}

// Destroyed in the reverse order of making: the queue, whose items call the controller, first.
PHZNamespace::~PHZNamespace() {
    // Each reset() empties its pointer before deleting the controller. The controllers built from
    // *gameplayCtl must all be gone before gameplayCtl itself.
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

PHZNamespace& PHZNamespace::create(eng::Director& director) {
    // Registration comes before the controllers are made, because their constructors may look the
    // namespace up; the pointers are still null at this point.
    PHZNamespace& ns = director.createService<PHZNamespace>();
    ns.makeControllers();
    return ns;
}

bool PHZNamespace::create() {
    eng::Director* director = eng::Director::getInstance();
    // Testing for an existing namespace here turns the repeated call into false instead of the
    // exception.
    if (!director || director->findService<PHZNamespace>()) return false;
    create(*director);
    return true;
}

void PHZNamespace::makeControllers() {
    setCtl = std::make_unique<PHZSetController>();
    gameplayCtl = std::make_unique<PHZGameController>();
    // Dereferences gameplayCtl, so it must already be set; a new controller also needs its reset()
    // at the mirrored place in the destructor.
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
