#include "phz/round/controller/PHZDebugController.h"

#include "core/Global.h"
#include "core/manager/PanelManager.h"
#include "core/view/BasePanel.h"
#include "phz/round/DevAids.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/view/DebugListView.h"

namespace phz {

void PHZDebugController::addError(const std::string& text) {
    if (!DevAids::enabled()) return;
    while (errors_.size() > KEPT - 1) errors_.erase(errors_.begin());
    errors_.push_back(text);
    showDebugPanel();
}

void PHZDebugController::showDebugPanel() {
    if (!DevAids::enabled()) return;
    // An open panel is handed back as it is; a new one gets its call frames later. Either way
    // it shows the list as it stands when the call comes, each text once.
    PanelManager::getInstance().createPanel(DEBUG_PANEL, [](BasePanel& panel) {
        PHZNamespace* ns = PHZNamespace::find();
        auto* debug = dynamic_cast<DebugListView*>(&panel);
        if (debug && ns && ns->debugCtl) debug->showList(ns->debugCtl->getErrorList());
    });
}

}  // namespace phz
