/*
 * Joins a compile-time switch with a runtime check of the environment name.
 */
#include "phz/round/DevAids.h"

#include "common/controller/HostController.h"
#include "config/Host.h"

namespace phz {

bool DevAids::builtIn() {
#ifdef PHZ_DEV_AIDS
    return true;
#else
    return false;
#endif
}

bool DevAids::allowedIn(const std::string& env) {
    return env != Host::HOST_ENV_PRODUCTION && env != Host::HOST_ENV_BETA;
}

bool DevAids::enabled() {
    // Without PHZ_DEV_AIDS the && stops early and HostController is not touched.
    return builtIn() && allowedIn(HostController::getInstance().getK8sEnvValue());
}

}  // namespace phz
