/*
 * Asks the round's controller for its time scale on every call, and answers 1 without one.
 */
#include "phz/views/effect/TableTime.h"

#include "phz/round/PHZNamespace.h"
#include "phz/round/controller/PHZGameController.h"

namespace phz {

double TableTime::scale() {
    PHZNamespace* ns = PHZNamespace::find();
    return ns && ns->gameplayCtl ? ns->gameplayCtl->getTimeScale() : 1.0;
}

}  // namespace phz
