#pragma once

#include <string>
#include <vector>

// One embedded sub-app: a folder on the configuration host with its profile and archive, the
// same folder under the writable directory once installed, and among the packaged resources.
struct RNAppConfig {
    std::string name;    // "im": the chat app, "eb": the web shell
    std::string dir;     // relative folder, ending in "/"
    std::string zip;     // archive file name
    std::string bundle;  // script bundle, relative to `dir`
    std::string jsMainComponentName;
};

// The sub-apps of this client, in the order their update checks start, and the runtime's
// settings.
class RNAppConfigs {
public:
    static const std::vector<RNAppConfig>& list();
    // The game's icon that the web shell shows in its title bar.
    static constexpr const char* COMMON_GAME_ICON_URL = "https://res.mirowa.example/icon/tuvo.png";
};
