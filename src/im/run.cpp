#include "im/run.h"

#include "engine/core/Director.h"
#include "im/IM.h"
#include "im/init.h"

namespace {
// Once per director, so that every test director starts the module again.
struct ImModuleInit {
    bool IM_MODULE_INIT = false;
};
}  // namespace

void im::createServices(eng::Director& director) {
    director.createService<ImModuleInit>();
    IM::createState(director);
}

void im::run() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) return;
    if (!director->findService<ImModuleInit>()) createServices(*director);
    bool& flag = director->getService<ImModuleInit>().IM_MODULE_INIT;
    if (flag) return;
    flag = true;
    im::init();
}
