#pragma once

#include <string>

class BasePanel;

// Open panels found by their class name, as the lobby's controllers close the screens they
// opened. Main thread only.
class LobbyPanels {
public:
    // The topmost open panel of that class that is not closing, or nullptr.
    static BasePanel* find(const std::string& clsName);
    // Closes every open panel of that class; false when none was open.
    static bool close(const std::string& clsName);
};
