#pragma once

#include <memory>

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

// The game namespace: the one instance of each game controller, made by the game start in a
// fixed order and reached by the others only through here. It lives on the director, so the
// game starts once per run and every test director starts without it.
class PHZNamespace {
public:
    explicit PHZNamespace(eng::Director& director);
    ~PHZNamespace();
    PHZNamespace(const PHZNamespace&) = delete;
    PHZNamespace& operator=(const PHZNamespace&) = delete;

    // The current director's namespace, or nullptr before the game started.
    static PHZNamespace* find();
    // Makes the namespace and its controllers; false when they exist already.
    static bool create();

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
