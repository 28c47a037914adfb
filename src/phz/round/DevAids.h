#pragma once

#include <string>

namespace phz {

// Whether the developer aids may run: never in a shipped build, and in a developer's build
// only outside the release and beta environments.
class DevAids {
public:
    static bool builtIn();
    // Whether a developer's build lets them run in that environment.
    static bool allowedIn(const std::string& env);
    // Built in, and allowed in the current environment.
    static bool enabled();
};

}  // namespace phz
