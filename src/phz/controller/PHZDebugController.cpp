/*
 * Collects error texts for a debug panel while the development aids are on; each new text drops
 * the oldest beyond the KEPT limit and opens the panel with the list.
 */
#include "phz/controller/PHZDebugController.h"

#include "core/Global.h"
#include "core/manager/PanelManager.h"
#include "phz/util/DevAids.h"

namespace phz {

void PHZDebugController::addError(const std::string& text) {
    if (!DevAids::enabled()) return;
    while (errors_.size() > KEPT - 1) errors_.erase(errors_.begin());
    errors_.push_back(text);
    showDebugPanel();
}

void PHZDebugController::showDebugPanel() {
    if (!DevAids::enabled()) return;
    PanelManager::getInstance().createPanel(DEBUG_PANEL, {}, true, false, {{"texts", errors_}});
}

}  // namespace phz
