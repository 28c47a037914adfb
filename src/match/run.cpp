/*
 * Starts the match module once per director. run() creates the services if the flag service is not
 * there yet, sets the flag, merges the texture map and then registers handlers, event routes and
 * views through init(). The flag lives in a director service, so isModuleInit() is false again
 * under a new director.
 */
#include "match/run.h"

#include "core/Global.h"
#include "core/manager/ResManager.h"
#include "engine/core/Director.h"
#include "match/MatchEventRegister.h"
#include "match/controller/MatchDataController.h"
#include "match/controller/MatchTaskController.h"
#include "match/controller/RateMatchController.h"
#include "match/controller/TimerMatchController.h"
#include "match/message/MatchWatcher.h"
#include "match/views/MatchViews.h"

namespace {

// The module's start flag, kept on the director so that each run of the system starts afresh.
struct MatchModuleInit {
    bool MATCH_MOULDE_INIT = false;
};

// Null both without a director and before createServices has run; run() tells the two apart by
// checking the director first.
MatchModuleInit* moduleFlag() {
    eng::Director* director = eng::Director::getInstance();
    return director ? director->findService<MatchModuleInit>() : nullptr;
}

}  // namespace

namespace match {

bool isModuleInit() {
    const MatchModuleInit* flag = moduleFlag();
    return flag && flag->MATCH_MOULDE_INIT;
}

void createServices(eng::Director& director) {
    director.createService<MatchModuleInit>();
    director.createService<MatchDataController>();
    director.createService<RateMatchController>();
    director.createService<MatchTaskController>();
    director.createService<TimerMatchController>();
}

void init() {
    MatchWatcher::registerAll();
    MatchEventRegister::registerListeners();
    registerViews();
}

void run() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) return;
    if (!moduleFlag()) createServices(*director);
    // Looked up again, since createServices may have only just made it.
    MatchModuleInit* flag = moduleFlag();
    if (flag->MATCH_MOULDE_INIT) return;
    // Set before init(), so a run() reached from inside the start returns at once instead of
    // registering everything twice.
    flag->MATCH_MOULDE_INIT = true;
    printLog("Match", "==>> match module start");
    if (!ResManager::getInstance().addResMap("match.TextureMap")) printLog("Match", "the match texture map is missing");
    init();
}

}  // namespace match
