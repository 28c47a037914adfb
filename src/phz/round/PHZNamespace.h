#pragma once

#include <memory>

#include "core/util/Service.h"

namespace eng {
class Director;
}

namespace phz {

class PHZSetController;
class PHZGameController;
class PHZBattleController;
class PHZRateController;
class PHZSoundController;
class SingleGameController;
class PHZTingController;
class PHZMQController;
class PHZTMatchController;
class PHZDebugController;
class PHZReplayController;

// The game namespace: the one instance of each game controller, made by the game's services in
// a fixed order and reached by the others only through here. It lives on the director, so every
// test director has its own (the test support makes it, as the game's start does in the
// program); `find()` gives the current director's, or nullptr before it was made.
class PHZNamespace : public Service<PHZNamespace> {
public:
    explicit PHZNamespace(eng::Director& director);
    ~PHZNamespace();

    // Makes the director's namespace, then its controllers, which find it by then. Throws
    // std::logic_error ("singleton mode") when it exists.
    static PHZNamespace& create(eng::Director& director);
    // The same on the current director; false when there is none or the namespace exists.
    static bool create();

    // Set once the rest of the game's start (handlers, views, listeners) ran on the director.
    bool started = false;

    // In the order they are made: the round controller before the ones that bind its handlers.
    std::unique_ptr<PHZSetController> setCtl;
    std::unique_ptr<PHZGameController> gameplayCtl;
    std::unique_ptr<PHZBattleController> battleCtl;
    std::unique_ptr<PHZRateController> rateCtl;
    std::unique_ptr<PHZSoundController> soundPlayCtl;
    std::unique_ptr<SingleGameController> singleGameCtl;
    std::unique_ptr<PHZTingController> tingCtl;
    std::unique_ptr<PHZMQController> mqCtl;
    std::unique_ptr<PHZTMatchController> tMatchCtl;
    std::unique_ptr<PHZDebugController> debugCtl;
    std::unique_ptr<PHZReplayController> replayCtl;

private:
    void makeControllers();
};

}  // namespace phz
