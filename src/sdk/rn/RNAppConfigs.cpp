#include "sdk/rn/RNAppConfigs.h"

const std::vector<RNAppConfig>& RNAppConfigs::list() {
    static const std::vector<RNAppConfig> apps{
        {"im", "rnapp/im/", "im.zip", "index.bundle", "app"},
        {"eb", "rnapp/eb/", "eb.zip", "index.bundle", "webshell"},
    };
    return apps;
}
