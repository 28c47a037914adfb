#pragma once

#include <string>
#include <vector>

#include "phz/round/view/DebugListView.h"

namespace phz {

// A developer's list of error texts and the panel that shows it. Nothing in the running game
// fills it; in a shipped build it keeps nothing and opens nothing. Main thread only.
class PHZDebugController {
public:
    static constexpr const char* DEBUG_PANEL = DebugListView::MODULE_PATH;
    static constexpr std::size_t KEPT = 11;

    const std::vector<std::string>& getErrorList() const { return errors_; }
    // Keeps the text, the oldest going once more than ten are held, and opens the panel.
    void addError(const std::string& text);
    // Opens the panel, or takes the open one, and shows the list's texts in it.
    void showDebugPanel();

private:
    std::vector<std::string> errors_;
};

}  // namespace phz
