#include "im/run.h"

#include "engine/core/Director.h"
#include "im/init.h"

namespace {
// Once per director, so that every test director starts the module again.
struct ImModuleInit {
    bool IM_MODULE_INIT = false;
};
}  // namespace

void im::run() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) return;
    bool& flag = director->service<ImModuleInit>().IM_MODULE_INIT;
    if (flag) return;
    flag = true;
    im::init();
}
