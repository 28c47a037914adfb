/*
 * Builds each environment table on its first call and then hands out the same map by reference.
 */
#include "config/Host.h"

const std::map<std::string, std::string>& Host::HOST_ENV_NAME() {
    static const std::map<std::string, std::string> names = {
        {HOST_ENV_DEV, "开发环境"},
        {HOST_ENV_TEST, "测试环境"},
        {HOST_ENV_BETA, "预发布环境"},
        {HOST_ENV_PRODUCTION, "正式环境"},
    };
    return names;
}

// The map is const, so look up with find or at, not [].
const std::map<std::string, int>& Host::HOST_ENV_INDEX() {
    static const std::map<std::string, int> index = {
        {HOST_ENV_DEV, 0},
        {HOST_ENV_TEST, 1},
        {HOST_ENV_BETA, 2},
        {HOST_ENV_PRODUCTION, 3},
    };
    return index;
}
