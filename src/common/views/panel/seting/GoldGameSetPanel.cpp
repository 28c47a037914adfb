/*
 * Opens the gold-table settings by handing its own class name and layout to GameSetPanel's
 * protected constructor; loading, switches and thumbnail all run in the base class.
 */
#include "common/views/panel/seting/GoldGameSetPanel.h"

#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"

GoldGameSetPanel::GoldGameSetPanel(const Json& args) : GameSetPanel("GoldGameSetPanel", LAYOUT_PATH, args) {}

void GoldGameSetPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<GoldGameSetPanel>(args);
    });
}
