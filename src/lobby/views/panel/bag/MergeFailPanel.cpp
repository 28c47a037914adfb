/*
 * Sets up the merge failure dialog by giving MergeResultPanel its layout, the item list and a
 * factory that makes MergeFailItem tiles, and registers its creator under MODULE_PATH once.
 */
#include "lobby/views/panel/bag/MergeFailPanel.h"

#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "lobby/views/panel/bag/MergeFailItem.h"

MergeFailPanel::MergeFailPanel(Json itemList)
    : MergeResultPanel("MergeFailPanel", LAYOUT_PATH, std::move(itemList),
                       [] { return std::make_unique<MergeFailItem>(); }) {}

void MergeFailPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<MergeFailPanel>(args);
    });
}
