#pragma once

#include <string>

#include "core/Json.h"

class BasePanel;

// Open panels found by their class name, as the lobby's controllers close the screens they
// opened. Main thread only.
class LobbyPanels {
public:
    // The topmost open panel of that class that is not closing, or nullptr.
    static BasePanel* find(const std::string& clsName);
    // Closes every open panel of that class; false when none was open.
    static bool close(const std::string& clsName);
    // Creates the panel of that module path with its arguments, when this client has the screen;
    // a screen it does not have yet is logged and skipped, so its request leaves no error on the
    // player's screen. Whether it was created.
    static bool open(const std::string& modulePath, const Json& args = nullptr);
};
