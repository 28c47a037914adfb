#pragma once

#include <string>
#include <vector>

namespace phz {

// The developer's error list as the debug controller fills it: the panel registered under
// `MODULE_PATH` implements it.
class DebugListView {
public:
    static constexpr const char* MODULE_PATH = "phz.views.panel.func.debug.DebugPanel";

    virtual void showList(const std::vector<std::string>& texts) = 0;

protected:
    ~DebugListView() = default;
};

}  // namespace phz
